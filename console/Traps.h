// Function-key traps 7 to 10: bound handlers, enabled or not, and the presses
// that wait for the next checkpoint. A press that arrives while a handler runs
// is held until that handler has returned; handlers never nest.
#pragma once

#include <array>
#include <deque>
#include <functional>

namespace console {

class Traps {
  public:
    using Handler = std::function<void()>;
    static constexpr int kFirstKey = 7;
    static constexpr int kLastKey = 10;

    // Keys other than 7 to 10 are ignored.
    void Bind(int key, Handler handler);
    void SetEnabled(int key, bool enabled);
    bool Enabled(int key) const { return Trappable(key) && enabled_[key]; }
    // A press of a disabled or unbound key does nothing.
    void Press(int key);
    // A press is pending and no handler is running.
    bool Ready() const { return !running_ && !pending_.empty(); }
    bool Running() const { return running_; }
    std::size_t Pending() const { return pending_.size(); }
    // Runs the oldest pending press's handler to its end. The handler may leave by
    // an exception (a restart, the program's end); the traps stay consistent.
    void ServiceOne();

  private:
    static bool Trappable(int key) { return key >= kFirstKey && key <= kLastKey; }

    std::array<Handler, kLastKey + 1> handlers_{};
    std::array<bool, kLastKey + 1> enabled_{};
    std::deque<int> pending_;
    bool running_ = false;
};

}  // namespace console

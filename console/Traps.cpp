#include "Traps.h"

#include <cassert>

namespace console {

void Traps::Bind(int key, Handler handler) {
    if (!Trappable(key)) return;
    handlers_[key] = std::move(handler);
}

// Presses still waiting when their key is disabled are dropped, as a press of
// a disabled key would be.
void Traps::SetEnabled(int key, bool enabled) {
    if (!Trappable(key)) return;
    enabled_[key] = enabled;
    if (!enabled) std::erase(pending_, key);
}

void Traps::Press(int key) {
    // Bounded like a keyboard buffer, so a storm of presses cannot grow memory.
    constexpr std::size_t kMaxPending = 64;
    if (Enabled(key) && handlers_[key] && pending_.size() < kMaxPending) pending_.push_back(key);
}

// Listed in CMakeLists.txt's CATCHING_FUNCTIONS, so that the page's build also
// clears the mark when a handler throws.
void Traps::ServiceOne() {
    assert(Ready());
    int key = pending_.front();
    pending_.pop_front();
    // The key may have been disabled since it was pressed.
    if (!Enabled(key) || !handlers_[key]) return;
    struct RunningMark {
        bool& running;
        explicit RunningMark(bool& r) : running(r) { running = true; }
        ~RunningMark() { running = false; }
    } mark(running_);
    Handler handler = handlers_[key];  // a handler may rebind its own key
    handler();
}

}  // namespace console

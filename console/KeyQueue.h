// Pending keys, each as its code page 932 text, oldest first. Bounded like a
// keyboard buffer: keys beyond the bound are dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace console {

class KeyQueue {
  public:
    static constexpr std::size_t kCapacity = 256;

    void Push(std::string key) {
        if (!key.empty() && keys_.size() < kCapacity) keys_.push_back(std::move(key));
    }
    // "" if none.
    std::string Pop() {
        if (keys_.empty()) return {};
        std::string key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }
    bool Empty() const { return keys_.empty(); }
    std::size_t Size() const { return keys_.size(); }

  private:
    std::deque<std::string> keys_;
};

}  // namespace console

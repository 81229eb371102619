#include "Pacer.h"

namespace console {

std::chrono::nanoseconds Pacer::WaitAt(std::uint64_t turn, Clock::time_point now) {
    Clock::time_point due = base_ + perTurn_ * static_cast<std::int64_t>(turn - baseTurn_);
    if (now < due) return due - now;
    if (now - due > kMaxLag) Start(turn, now);
    return std::chrono::nanoseconds{0};
}

}  // namespace console

/*
 * Compares a turn's due time with now; WaitAt may move the clock's base, Ahead only reads it.
 */
#include "Pacer.h"

namespace console {

std::chrono::nanoseconds Pacer::WaitAt(std::uint64_t turn, Clock::time_point now) {
    const std::chrono::nanoseconds ahead = Ahead(turn, now);
    if (ahead.count() > 0) return ahead;
    // A lag of up to kMaxLag is kept, so later turns make it up by not waiting; a longer one is
    // dropped.
    if (now - Due(turn) > kMaxLag) Start(turn, now);
    return std::chrono::nanoseconds{0};
}

std::chrono::nanoseconds Pacer::Ahead(std::uint64_t turn, Clock::time_point now) const {
    const Clock::time_point due = Due(turn);
    return now < due ? due - now : std::chrono::nanoseconds{0};
}

}  // namespace console

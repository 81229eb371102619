/*
 * Updates the still and unseen states that Interval() reads, then takes the wait from the pacer.
 */
#include "LivePacing.h"

namespace console {

std::chrono::nanoseconds LivePacing::After(std::uint64_t turn, Pacer::Clock::time_point now,
                                           bool input, bool programFrameShown, bool visible) {
    if (input) lastChange_ = now;
    // Needs still_ as the previous call left it, so it comes before the next line sets it anew.
    if (input && still_) pacer_.Start(turn, now);
    still_ = programFrameShown && now - lastChange_ >= kStillAfter;
    unseen_ = !visible;
    return pacer_.WaitAt(turn, now);
}

}  // namespace console

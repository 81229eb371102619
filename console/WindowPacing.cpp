/*
 * Wraps a pacer's wait: input that ends a still spell, as the previous call judged it, restarts
 * the pacer first.
 */
#include "WindowPacing.h"

namespace console {

std::chrono::nanoseconds WindowPacing::After(std::uint64_t turn, Pacer::Clock::time_point now,
                                             bool input, bool programFrameShown) {
    if (input) lastChange_ = now;
    if (input && waitedStill_) pacer_.Start(turn, now);
    waitedStill_ = programFrameShown && now - lastChange_ >= kStillAfter;
    return pacer_.WaitAt(turn, now);
}

}  // namespace console

#include "LivePacing.h"

namespace console {

std::chrono::nanoseconds LivePacing::After(std::uint64_t turn, Pacer::Clock::time_point now,
                                           bool input, bool programFrameShown) {
    if (input) lastChange_ = now;
    if (input && still_) pacer_.Start(turn, now);
    still_ = programFrameShown && now - lastChange_ >= kStillAfter;
    return pacer_.WaitAt(turn, now);
}

}  // namespace console

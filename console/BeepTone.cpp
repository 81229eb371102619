/*
 * Computes a sine tone with linear fades at both ends and leaves the rest of the buffer at zero as
 * the gap.
 */
#include "BeepTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace console {

std::vector<std::int16_t> BeepTone(int rate) {
    const int tone = static_cast<int>(rate * kBeepSeconds);
    std::vector<std::int16_t> samples(tone + static_cast<int>(rate * kBeepGapSeconds), 0);
    for (int i = 0; i < tone; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The smallest of the three terms wins: at 48000 samples a second, i = 72 gives t = 0.0015
        // and half level.
        const double envelope =
            std::min({1.0, t / kBeepFadeSeconds, (kBeepSeconds - t) / kBeepFadeSeconds});
        samples[i] = static_cast<std::int16_t>(32768 * kBeepLevel * envelope *
                                               std::sin(2 * std::numbers::pi * kBeepHertz * t));
    }
    return samples;
}

}  // namespace console

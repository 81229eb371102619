#include "BeepTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace console {

std::vector<std::int16_t> BeepTone(int rate) {
    constexpr double kFrequency = 2000, kToneSeconds = 0.05, kGapSeconds = 0.03, kFade = 0.003;
    const int tone = static_cast<int>(rate * kToneSeconds);
    std::vector<std::int16_t> samples(tone + static_cast<int>(rate * kGapSeconds), 0);
    for (int i = 0; i < tone; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::min({1.0, t / kFade, (kToneSeconds - t) / kFade});
        samples[i] = static_cast<std::int16_t>(9000 * envelope *
                                               std::sin(2 * std::numbers::pi * kFrequency * t));
    }
    return samples;
}

}  // namespace console

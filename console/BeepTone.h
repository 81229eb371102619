// The beep as samples: a 2 kHz tone of 50 ms with soft edges, and the 30 ms
// of silence after it, queued as one piece so that beeps in a row are heard
// one after another. Mono, 16-bit.
#pragma once

#include <cstdint>
#include <vector>

namespace console {

inline constexpr int kBeepRate = 48000;
inline constexpr double kBeepHertz = 2000;
inline constexpr double kBeepSeconds = 0.05, kBeepGapSeconds = 0.03;
inline constexpr double kBeepFadeSeconds = 0.003;  // each edge, against a click
inline constexpr double kBeepLevel = 9000.0 / 32768;

std::vector<std::int16_t> BeepTone(int rate = kBeepRate);

}  // namespace console

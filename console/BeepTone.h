// The beep as samples: a 2 kHz tone of 50 ms with soft edges, and the 30 ms
// of silence after it, queued as one piece so that beeps in a row are heard
// one after another. Mono, 16-bit.
#pragma once

#include <cstdint>
#include <vector>

namespace console {

inline constexpr int kBeepRate = 48000;

std::vector<std::int16_t> BeepTone(int rate = kBeepRate);

}  // namespace console

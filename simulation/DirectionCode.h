// The ball's direction as JYOU holds it. Canvas y grows downward, so "up"
// makes Y smaller.
#pragma once

namespace simulation::DirectionCode {

inline constexpr float UpRight = 1;
inline constexpr float DownRight = 2;
inline constexpr float DownLeft = 3;
inline constexpr float UpLeft = 4;

}  // namespace simulation::DirectionCode

// The packs' ink, whatever draws them: a grid a copier keeps, the path red
// (mid grey, 83 of 255, in print), the corner reached navy (near black, 35),
// and the start arrow's size. Lengths in points.
#pragma once

#include <algorithm>

#include "PageGeometry.h"

namespace lesson {

struct Rgb {
    double r, g, b;
};
inline constexpr Rgb kInk{0, 0, 0};
// 0.3 mm lines at grey 115.
inline constexpr Rgb kGridLine{0.45, 0.45, 0.45};
inline constexpr double kGridWidth = 0.3 * kPointsPerMillimetre;
inline constexpr Rgb kPathColour{0.85, 0.1, 0.1};
inline constexpr Rgb kCornerColour{0.0, 0.15, 0.45};

// Long enough to see on the smallest squares, and still inside a 1 × 1 table.
struct ArrowSize {
    double reach, head;
};
inline ArrowSize StartArrow(double cell) {
    return {std::max(cell * 0.62, 4.5 * kPointsPerMillimetre),
            std::max(cell * 0.2, 1.8 * kPointsPerMillimetre)};
}

}  // namespace lesson

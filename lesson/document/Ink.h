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

// A table's strokes and marks at a square's side: the path, the bounce
// marks and their numbers (set off from the mark by the gap), the start
// corner's dot, and the ring and disk at the corner reached.
struct TableInk {
    double path, mark, number, gap, start, ring, disk;
};
inline TableInk TableInkFor(double cell) {
    const double mark = std::max(2.2, cell * 0.12);
    return {std::max(1.2, cell * 0.07),
            mark,
            std::clamp(cell * 0.38, 10.5, 12.0),
            mark + 1.5,
            std::max(2.0, cell * 0.09),
            cell * 0.3,
            cell * 0.14};
}
inline constexpr double kTableEdge = 1.6, kArrowLine = 1.4, kRingLine = 2.2;

// A corner's mark of the given size, as fractions of its half: the ring's
// radius 1; the triangle's apex up, its base at 0.7 and 0.95 either side;
// the square's half side 0.75; the cross's arms 0.8. Its line, by its size.
inline constexpr double kTriangleBase = 0.7, kTriangleHalf = 0.95, kSquareHalf = 0.75,
                        kCrossArm = 0.8;
inline double MarkLine(double size) {
    return std::max(0.8, size * 0.12);
}
// The filled map's patterns in grey 115: top left hatched, bottom right dotted.
inline constexpr Rgb kPatternInk{0.45, 0.45, 0.45};
inline constexpr double kHatchPitch = 2.4, kHatchLine = 0.5, kDotPitch = 3, kDotRadius = 0.9;

// Long enough to see on the smallest squares, and still inside a 1 × 1 table.
struct ArrowSize {
    double reach, head;
};
inline ArrowSize StartArrow(double cell) {
    return {std::max(cell * 0.62, 4.5 * kPointsPerMillimetre),
            std::max(cell * 0.2, 1.8 * kPointsPerMillimetre)};
}

}  // namespace lesson

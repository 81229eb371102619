/*
 * Puts corners, walls and counts into words by choosing entries of the FigureWords table passed
 * in, so this code never asks which language it is writing. The four count functions differ only
 * in the pair of entries they hand to Count, which picks one and fills in the number.
 */
#include "FigureNames.h"

namespace lesson {
namespace {

using words::FigureWords;
using CountWords = const words::Sentence<1> FigureWords::*;

// A count in the language's words for one, or for more (or none).
std::string Count(std::size_t count, CountWords one, CountWords more, const FigureWords& w) {
    // The entries come as pointers to members, so one test serves each pair in whichever table w
    // is. 1 takes the first; 0 and 3 both take the second.
    return Format(w.*(count == 1 ? one : more), std::to_string(count));
}

}  // namespace

std::string CornerName(Corner corner, const FigureWords& w) {
    switch (corner) {
        case Corner::TopRight:
            return w.topRight;
        case Corner::TopLeft:
            return w.topLeft;
        case Corner::BottomRight:
            return w.bottomRight;
        default:
            return w.bottomLeft;
    }
}

std::string WallHeading(Wall wall, const FigureWords& w) {
    return wall == Wall::Top      ? w.top
           : wall == Wall::Right  ? w.right
           : wall == Wall::Bottom ? w.bottom
                                  : w.left;
}

// The wall's heading is put into the language's own pattern, which decides where the name stands:
// "top" becomes "top wall".
std::string WallName(Wall wall, const FigureWords& w) {
    return Format(w.wall, WallHeading(wall, w));
}

std::string SizeName(long width, long height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

std::string BounceCount(std::size_t bounces, const FigureWords& w) {
    return Count(bounces, &FigureWords::oneBounce, &FigureWords::bounces, w);
}

std::string BounceFigure(std::size_t bounces, const FigureWords& w) {
    return Count(bounces, &FigureWords::oneBounceFigure, &FigureWords::bouncesFigure, w);
}

std::string TableCount(std::size_t tables, const FigureWords& w) {
    return Count(tables, &FigureWords::oneTable, &FigureWords::tables, w);
}

std::string SquareCount(std::size_t squares, const FigureWords& w) {
    return Count(squares, &FigureWords::oneSquare, &FigureWords::squares, w);
}

}  // namespace lesson

#include "FigureNames.h"

namespace lesson {
namespace {

using CountWords = const words::Sentence<1> words::FigureWords::*;

// A count in the language's words for one, or for more (or none).
std::string Count(std::size_t count, CountWords one, CountWords more, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
    return Format(w.*(count == 1 ? one : more), std::to_string(count));
}

}  // namespace

std::string CornerName(Corner corner, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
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

std::string WallHeading(Wall wall, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
    return wall == Wall::Top      ? w.top
           : wall == Wall::Right  ? w.right
           : wall == Wall::Bottom ? w.bottom
                                  : w.left;
}

std::string WallName(Wall wall, Language language) {
    return Format(words::FigureWordsIn(language).wall, WallHeading(wall, language));
}

std::string SizeName(long width, long height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

std::string BounceCount(std::size_t bounces, Language language) {
    return Count(bounces, &words::FigureWords::oneBounce, &words::FigureWords::bounces, language);
}

std::string BounceFigure(std::size_t bounces, Language language) {
    return Count(bounces, &words::FigureWords::oneBounceFigure, &words::FigureWords::bouncesFigure,
                 language);
}

std::string TableCount(std::size_t tables, Language language) {
    return Count(tables, &words::FigureWords::oneTable, &words::FigureWords::tables, language);
}

std::string SquareCount(std::size_t squares, Language language) {
    return Count(squares, &words::FigureWords::oneSquare, &words::FigureWords::squares, language);
}

}  // namespace lesson

#include "FigureNames.h"

namespace lesson {
namespace {

std::string Count(std::size_t count, const words::Sentence<1>& one,
                  const words::Sentence<1>& more) {
    return Format(count == 1 ? one : more, std::to_string(count));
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
    const words::FigureWords& w = words::FigureWordsIn(language);
    return Count(bounces, w.oneBounce, w.bounces);
}

std::string BounceFigure(std::size_t bounces, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
    return Count(bounces, w.oneBounceFigure, w.bouncesFigure);
}

std::string TableCount(std::size_t tables, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
    return Count(tables, w.oneTable, w.tables);
}

std::string SquareCount(std::size_t squares, Language language) {
    const words::FigureWords& w = words::FigureWordsIn(language);
    return Count(squares, w.oneSquare, w.squares);
}

}  // namespace lesson

/*
 * Reads a stepped path back into an outcome. Describe finds the bounces by comparing neighbouring
 * positions, takes the corner from the last one and marks the squares crossed in a second pass;
 * EveryTableOnTheProgram feeds it the ModelPath of each size.
 */
#include "TableOutcome.h"

#include <algorithm>
#include <numeric>

namespace lesson {

TableOutcome Describe(const TablePath& path) {
    TableOutcome t;
    t.width = path.width;
    t.height = path.height;
    t.gcd = std::gcd(path.width, path.height);
    t.lcm = std::lcm(path.width, path.height);
    t.steps = static_cast<int>(path.positions.size());
    t.beeps = path.beeps;
    t.turns.push_back({0, 0});
    // Without positions the corner keeps its default and turns holds the start alone.
    if (path.positions.empty()) return t;
    const int right = path.width * kUnitsPerSquare, top = path.height * kUnitsPerSquare;
    for (std::size_t k = 1; k < path.positions.size(); ++k) {
        const BallPosition& at = path.positions[k - 1];
        // ModelPath turns the ball before it moves it, so a new direction first shows one position
        // after the wall. The bounce itself is therefore at k - 1.
        if (path.positions[k].direction == at.direction) continue;
        const Wall wall = at.y == top     ? Wall::Top
                          : at.x == right ? Wall::Right
                          : at.y == 0     ? Wall::Bottom
                                          : Wall::Left;
        // Exact: x and y change by the same amount each step, and walls stand at multiples of the
        // unit, so a ball on one wall is on a grid line the other way too.
        const Point point{at.x / kUnitsPerSquare, at.y / kUnitsPerSquare};
        t.bounces.push_back({point, wall});
        t.turns.push_back(point);
        (wall == Wall::Top      ? t.top
         : wall == Wall::Right  ? t.right
         : wall == Wall::Bottom ? t.bottom
                                : t.left) += 1;
    }
    const BallPosition& last = path.positions.back();
    t.corner = last.y == top ? (last.x == right ? Corner::TopRight : Corner::TopLeft)
                             : (last.x == right ? Corner::BottomRight : Corner::BottomLeft);
    t.turns.push_back({last.x / kUnitsPerSquare, last.y / kUnitsPerSquare});
    // Every move's midpoint lies inside one square, never on a line.
    std::vector<bool> crossed(static_cast<std::size_t>(path.width * path.height));
    int x = 0, y = 0;
    for (const BallPosition& p : path.positions) {
        // An end point may lie on a line and name the wrong square: a move from 30 back to 27 has
        // the middle 28, square 0, though 30 / 30 is 1.
        const int across = (x + p.x) / 2 / kUnitsPerSquare, up = (y + p.y) / 2 / kUnitsPerSquare;
        crossed[static_cast<std::size_t>(up * path.width + across)] = true;
        x = p.x;
        y = p.y;
    }
    t.squares = static_cast<int>(std::count(crossed.begin(), crossed.end(), true));
    return t;
}

std::vector<TableOutcome> EveryTableOnTheProgram() {
    using simulation::rules::kLargestSide;
    using simulation::rules::kSmallestSide;
    std::vector<TableOutcome> tables;
    for (int width = kSmallestSide; width <= kLargestSide; ++width)
        for (int height = kSmallestSide; height <= kLargestSide; ++height)
            tables.push_back(Describe(ModelPath(width, height)));
    return tables;
}

}  // namespace lesson

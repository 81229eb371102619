/*
 * Moves a ball in fixed steps until it stands in a corner, recording the position and direction
 * after each step. ModelPath keeps the state in local variables, and kRules turns the ball at a
 * wall before it moves on.
 */
#include "TablePath.h"

#include <array>

namespace lesson {

namespace {

enum Wall { Top, Right, Bottom, Left };
enum Direction { UpRight = 1, DownRight = 2, DownLeft = 3, UpLeft = 4 };

struct Rule {
    Wall wall;
    int before, after;
};
// The program's rules, tried in its order: a rule sees what an earlier one set.
constexpr std::array<Rule, 8> kRules{{
    {Top, UpRight, DownRight},
    {Right, DownRight, DownLeft},
    {Bottom, DownLeft, UpLeft},
    {Left, UpLeft, UpRight},
    {Top, UpLeft, DownLeft},
    {Right, UpRight, UpLeft},
    {Bottom, DownRight, UpRight},
    {Left, DownLeft, DownRight},
}};

}  // namespace

TablePath ModelPath(int width, int height) {
    TablePath path{width, height, {}, 0};
    const int right = width * kUnitsPerSquare, top = height * kUnitsPerSquare;
    int x = 3, y = 3, direction = UpRight;
    auto on = [&](Wall wall) {
        switch (wall) {
            case Top:
                return y == top;
            case Right:
                return x == right;
            case Bottom:
                return y == 0;
            default:
                return x == 0;
        }
    };
    for (;;) {
        // Tested before the rules, so the corner adds no beep and the rules meet the ball on one
        // wall at most.
        if ((x == 0 || x == right) && (y == 0 || y == top)) return path;
        // The right wall beeps once here and once by its rule: a 1 × 2 table gives 2 beeps, a 2 ×
        // 1 table 1.
        if (x == right) ++path.beeps;
        for (const Rule& rule : kRules)
            if (on(rule.wall) && direction == rule.before) {
                direction = rule.after;
                ++path.beeps;
            }
        // Steps of 3 from 3 land exactly on walls at multiples of 30, which the equality tests
        // need.
        x += direction == UpRight || direction == DownRight ? 3 : -3;
        y += direction == UpRight || direction == UpLeft ? 3 : -3;
        path.positions.push_back({x, y, direction});
    }
}

}  // namespace lesson

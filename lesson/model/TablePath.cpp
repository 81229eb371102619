/*
 * Steps the ball through a table, one loop turn a move: test for a corner, beep and turn at a
 * wall, move, record.
 */
#include "TablePath.h"

namespace lesson {

using simulation::rules::BounceRule;
using simulation::rules::kBounceRules;
using simulation::rules::kStep;
using namespace simulation::rules::DirectionCode;

TablePath ModelPath(int width, int height) {
    TablePath path{width, height, {}, 0};
    const int right = width * kUnitsPerSquare, top = height * kUnitsPerSquare;
    int x = kStep, y = kStep, direction = UpRight;
    auto on = [&](Wall wall) {
        switch (wall) {
            case Wall::Top:
                return y == top;
            case Wall::Right:
                return x == right;
            case Wall::Bottom:
                return y == 0;
            default:
                return x == 0;
        }
    };
    for (;;) {
        // Tested before the walls, so the final corner adds neither a turn nor a beep.
        if ((x == 0 || x == right) && (y == 0 || y == top)) return path;
        // The right wall's extra beep, on top of the one its bounce rule adds below.
        if (x == right) ++path.beeps;
        for (const BounceRule& rule : kBounceRules)
            if (on(rule.wall) && direction == rule.before) {
                direction = rule.after;
                ++path.beeps;
            }
        x += direction == UpRight || direction == DownRight ? kStep : -kStep;
        y += direction == UpRight || direction == UpLeft ? kStep : -kStep;
        // The direction stored is the one that led here; Describe relies on this to find the
        // bounces.
        path.positions.push_back({x, y, direction});
    }
}

}  // namespace lesson

// The table's rules, written once: the walls, the ball's directions as JYOU
// holds them, the eight bounce rules in the order the program tries them,
// and the sizes a table may have. The simulation steps by them; the lesson's
// model and the narrator follow the same rules, on tables up to 20 × 20.
#pragma once

#include <array>

namespace simulation::rules {

enum class Wall { Top, Right, Bottom, Left };

// Canvas y grows downward, so "up" makes Y smaller.
namespace DirectionCode {
inline constexpr int UpRight = 1;
inline constexpr int DownRight = 2;
inline constexpr int DownLeft = 3;
inline constexpr int UpLeft = 4;
}  // namespace DirectionCode

struct BounceRule {
    Wall wall;
    int before, after;
};

// Tested in this order; a rule sees the code an earlier rule of the step set.
inline constexpr std::array<BounceRule, 8> kBounceRules{{
    {Wall::Top, DirectionCode::UpRight, DirectionCode::DownRight},
    {Wall::Right, DirectionCode::DownRight, DirectionCode::DownLeft},
    {Wall::Bottom, DirectionCode::DownLeft, DirectionCode::UpLeft},
    {Wall::Left, DirectionCode::UpLeft, DirectionCode::UpRight},
    {Wall::Top, DirectionCode::UpLeft, DirectionCode::DownLeft},
    {Wall::Right, DirectionCode::UpRight, DirectionCode::UpLeft},
    {Wall::Bottom, DirectionCode::DownRight, DirectionCode::UpRight},
    {Wall::Left, DirectionCode::DownLeft, DirectionCode::DownRight},
}};

inline constexpr int kStep = 3;           // units a move goes across and up
inline constexpr int kUnitsPerCell = 30;  // the walls are whole cells apart

// The sizes the sizing loop allows, each way.
inline constexpr int kSmallestSide = 1;
inline constexpr int kLargestSide = 9;
// The largest the lesson steps through by these rules, each way.
inline constexpr int kLargestModelled = 20;

inline constexpr bool OnTheProgram(int width, int height) {
    return width >= kSmallestSide && width <= kLargestSide && height >= kSmallestSide &&
           height <= kLargestSide;
}

}  // namespace simulation::rules

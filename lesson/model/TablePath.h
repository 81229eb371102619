// What the ball does on a table of W × H squares: every position it takes,
// with its direction, and the beeps, stepped by the program's own rules
// (simulation/TableRules.h) on tables up to 20 × 20; the tests hold it
// against the real program on every table it can size. Positions are in the
// program's units (30 to a square) from the start corner, x across and y up.
#pragma once

#include <vector>

#include "simulation/TableRules.h"

namespace lesson {

using simulation::rules::OnTheProgram;
using simulation::rules::Wall;
inline constexpr int kUnitsPerSquare = simulation::rules::kUnitsPerCell;
inline constexpr int kLargestSimulated = simulation::rules::kLargestSide;
inline constexpr int kLargestTable = simulation::rules::kLargestModelled;

struct BallPosition {
    int x, y;       // units from the start corner, across and up
    int direction;  // a DirectionCode
    bool operator==(const BallPosition&) const = default;
};

struct TablePath {
    int width = 0, height = 0;  // squares
    // Each disk the ball is drawn at, from the first step to the corner.
    std::vector<BallPosition> positions;
    int beeps = 0;  // while the ball moves; the corner adds two
    bool operator==(const TablePath&) const = default;
};

// 1 to 20 squares each way.
TablePath ModelPath(int width, int height);

}  // namespace lesson

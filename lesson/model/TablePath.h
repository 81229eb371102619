// What the ball does on a table of W × H squares: every position it takes,
// with its direction, and the beeps. Up to 9 × 9 it is read off the real
// simulation on the headless console; beyond that, up to 20 × 20, it comes
// from a model of the same stepping rules on a larger table. Positions are in
// the simulation's units (30 to a square) from the start corner, x across and
// y up, so that both sources can be compared directly.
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

// The real program, 1 to 9 squares each way.
TablePath SimulatedPath(int width, int height);
// The stepping rules alone, 1 to 20 squares each way.
TablePath ModelPath(int width, int height);
// The simulation where it can run the table, the model beyond.
TablePath PathOf(int width, int height);

}  // namespace lesson

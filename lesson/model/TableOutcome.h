// A table's outcome in a teacher's terms: the corner the ball ends in, where
// it bounced (in squares from the start corner, across then up), how often it
// bounced off each wall, and the squares its path crossed; with the sides'
// greatest common divisor and least common multiple, the pattern's key.
#pragma once

#include <vector>

#include "TablePath.h"

namespace lesson {

enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

struct Point {
    int x, y;  // squares from the start corner, across and up
};

struct Bounce {
    Point at;
    Wall wall;
};

struct TableOutcome {
    int width = 0, height = 0;
    int gcd = 0, lcm = 0;
    Corner corner = Corner::TopRight;
    std::vector<Bounce> bounces;
    int top = 0, right = 0, bottom = 0, left = 0;  // bounces off each wall
    int squares = 0;                               // squares the path crossed
    int steps = 0;                                 // the program's own moves of 3 units
    int beeps = 0;                                 // while the ball moves
    // The path as it is drawn: the start corner, each bounce, the final corner.
    std::vector<Point> turns;
};

TableOutcome Describe(const TablePath& path);
// The outcome of every table the program can size: 1 × 1, 1 × 2, … 9 × 9.
std::vector<TableOutcome> EveryTableOnTheProgram();

}  // namespace lesson

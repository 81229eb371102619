// What the simulation does on each table: it runs the real program on the
// headless console and reads off the steps, the final corner, the bounces,
// the beeps and the squares the path crosses. Nothing here is a formula.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace outcome {

struct Bounce {
    int afterSteps;
    int x, y;
    std::string wall;
    int from, to;  // direction codes
};

struct TableOutcome {
    int yoko = 0, tate = 0;
    int steps = 0;
    std::string corner;                            // "top right", "bottom right", "top left"
    int top = 0, right = 0, bottom = 0, left = 0;  // bounces off each wall
    int beeps = 0;                                 // while the ball moves; the corner adds two
    int squares = 0;                               // cells the path crosses
    std::vector<Bounce> bounces;
};

TableOutcome Measure(int yoko, int tate);
std::vector<TableOutcome> MeasureAll();

void WriteMarkdown(std::ostream& out, const std::vector<TableOutcome>& tables);
void WriteCsv(std::ostream& out, const std::vector<TableOutcome>& tables);
void WritePath(std::ostream& out, const TableOutcome& table);

}  // namespace outcome

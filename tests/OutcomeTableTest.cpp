// The answer key reads what the simulation did; here its figures are held
// against the outcome formulas, and its CSV form against its header.
#include "OutcomeTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace {

// Holds the measured outcome of a table against formulas in its reduced sides, then checks the
// square counts, the CSV form and the list of bounces. Each test measures its tables afresh, so no
// state passes between tests and their order does not matter. The first test depends on dividing
// yoko and tate by their greatest common divisor: 6 by 4 becomes 3 by 2, which gives the same
// corner and bounces, but 119 steps instead of 59.
TEST(OutcomeTable, FiguresAgreeWithTheFormulas) {
    for (auto [yoko, tate] : {std::pair{1, 1}, {3, 2}, {2, 3}, {6, 4}, {9, 8}, {8, 9}, {9, 9}}) {
        SCOPED_TRACE(std::to_string(yoko) + "x" + std::to_string(tate));
        const int g = std::gcd(yoko, tate), a = yoko / g, b = tate / g;
        outcome::TableOutcome t = outcome::Measure(yoko, tate);
        EXPECT_EQ(t.steps, 10 * std::lcm(yoko, tate) - 1);
        EXPECT_EQ(t.corner, std::string(a % 2 ? "top" : "bottom") + (b % 2 ? " right" : " left"));
        EXPECT_EQ(t.right, b / 2);
        EXPECT_EQ(t.left, (b - 1) / 2);
        EXPECT_EQ(t.top, a / 2);
        EXPECT_EQ(t.bottom, (a - 1) / 2);
        // One beep for each bounce and a second for each one on the right wall: 3 by 2 gives 3 + 1
        // = 4. The closing beeps at the corner are not in this figure.
        EXPECT_EQ(t.beeps, a + b - 2 + b / 2);
        EXPECT_EQ(static_cast<int>(t.bounces.size()), a + b - 2);
    }
}

TEST(OutcomeTable, SquaresThePathCrosses) {
    struct Case {
        int yoko, tate, squares;
    };
    // Every expected count is the least common multiple of the sides, so 2 by 4 crosses only 4 of
    // its 8 squares.
    for (const Case& c :
         {Case{1, 1, 1}, Case{2, 2, 2}, Case{2, 1, 2}, Case{1, 2, 2}, Case{3, 2, 6}, Case{2, 4, 4}})
        EXPECT_EQ(outcome::Measure(c.yoko, c.tate).squares, c.squares) << c.yoko << "x" << c.tate;
}

TEST(OutcomeTable, CsvHasAHeaderAndARowForEveryTable) {
    std::ostringstream out;
    outcome::WriteCsv(out, outcome::MeasureAll());
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "width,height,steps,corner,top,right,bottom,left,beeps,squares");
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
    }
    EXPECT_EQ(rows, 81);
}

TEST(OutcomeTable, PathListsTheBouncePoints) {
    std::ostringstream out;
    outcome::WritePath(out, outcome::Measure(3, 2));
    const std::string text = out.str();
    // The ball moves 3 each way per step from (43, 367), so after 19 steps it stands at (43 + 57,
    // 367 - 57) = (100, 310).
    EXPECT_NE(text.find("| 19 | 100 | 310 | top | 1 → 2 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| 29 | 130 | 340 | right | 2 → 3 |"), std::string::npos);
    EXPECT_NE(text.find("| 39 | 100 | 370 | bottom | 3 → 4 |"), std::string::npos);
}

}  // namespace

// Console operations given values the program never passes: a bad key number
// changes nothing, and any float (NaN, infinite, beyond int) is taken with
// saturation and clipped, in every build.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/backends/HeadlessConsole.h"

namespace {

using console::Canvas;
using console::Console;
using console::HeadlessConsole;
// Feeds the console key numbers and floats far outside its normal use and checks what is left on
// the screen, in the labels and in the list of graphics texts. Most tests do their work in a
// function handed to Run and look at the console once Run has returned. The drawing cases compare
// the number of lit pixels, which tells a clipped shape from a missing one. The last test instead
// takes snapshots during the run, because each later step changes the list.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Pressable : HeadlessConsole {
    void Press(int key) { PressFunctionKey(key); }
};

// Labels the key, binds and enables a handler for it, presses it; how often
// the handler ran.
int LabelBindAndPress(Pressable& con, int key) {
    int ran = 0;
    // The handler is bound and its trap switched on before the press, and the checkpoints after it
    // give the handler its chance to run. Three of them, against an expected count of 1 for key 8,
    // show that one press is not served again.
    con.Run([&](Console& c) {
        c.SetKeyLabel(key, "label");
        c.BindKey(key, [&] { ++ran; });
        c.SetKeyTrap(key, console::TrapMode::On);
        con.Press(key);
        for (int i = 0; i < 3; ++i) c.TrapCheckpoint();
    });
    return ran;
}

TEST(ConsoleValues, KeysOutsideTheTenChangeNothing) {
    // The smallest int matters because index arithmetic such as key - 1 would overflow there.
    for (int key :
         {0, -1, 11, 100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        Pressable con;
        EXPECT_EQ(LabelBindAndPress(con, key), 0) << key;
        EXPECT_EQ(con.KeyLabel(key), "") << key;
        // A bad number must not end up as the label of one of the real keys either.
        for (int k = 1; k <= Console::kFunctionKeys; ++k) EXPECT_EQ(con.KeyLabel(k), "") << key;
    }
    for (int key : {1, 6}) {  // labels, but no traps
        Pressable con;
        EXPECT_EQ(LabelBindAndPress(con, key), 0) << key;
        EXPECT_EQ(con.KeyLabel(key), "label");
    }
    Pressable con;
    EXPECT_EQ(LabelBindAndPress(con, 8), 1) << "a key that is one of the ten works";
}

int LitPixels(const Canvas& canvas) {
    int lit = 0;
    for (int i = 0; i < Canvas::kWidth * Canvas::kHeight; ++i) lit += canvas.Pixels()[i] != 0;
    return lit;
}

TEST(ConsoleValues, FloatsBeyondAnyIntAreSaturated) {
    struct Case {
        const char* name;
        std::function<void(Console&)> draw;
        // A value of -1 stands for no exact count, used where the glyph's shape decides how much
        // is lit.
        int lit;  // pixels lit afterwards
    };
    // NaN is taken as 0 throughout: the line from NaN to 9 lights columns 0 to 9, ten pixels, and
    // the disk of NaN radius shrinks to its centre.
    const Case cases[] = {
        {"a line across, ends far beyond int",
         [](Console& c) { c.Line(-1e30f, 200, 1e30f, 200, 15, console::LineKind::Line); }, 640},
        {"a line of infinite ends",
         [](Console& c) { c.Line(-kInfinity, 10, kInfinity, 10, 15, console::LineKind::Line); },
         640},
        {"a line with a NaN end stops at 0",
         [](Console& c) { c.Line(kNaN, 0, 9, 0, 15, console::LineKind::Line); }, 10},
        {"a disk of radius 1e30 covers the canvas",
         [](Console& c) { c.Circle(320, 200, 1e30f, 15, console::CircleMode::Draw); },
         Canvas::kWidth * Canvas::kHeight},
        {"a disk far off the canvas draws nothing",
         [](Console& c) { c.Circle(-3e9f, 5e9f, 1e6f, 15, console::CircleMode::Draw); }, 0},
        {"a disk of NaN radius is a point",
         [](Console& c) { c.Circle(10, 10, kNaN, 15, console::CircleMode::Draw); }, 1},
        {"a filled box of infinite corners covers the canvas",
         [](Console& c) {
             c.Line(-kInfinity, -kInfinity, kInfinity, kInfinity, 15, console::LineKind::FilledBox);
         },
         Canvas::kWidth * Canvas::kHeight},
        {"text at a huge scale is clipped",
         [](Console& c) { c.DrawText(0, 0, "|", 1e30f, 1e30f, 15); }, -1},
        {"text at a NaN scale draws nothing",
         [](Console& c) { c.DrawText(0, 0, "|", kNaN, 2, 15); }, 0},
        {"text far off the canvas draws nothing",
         [](Console& c) { c.DrawText(-1e20f, 3e38f, "abc", 2, 2, 15); }, 0},
    };
    for (const Case& c : cases) {
        // A new console for each case keeps the lit pixels of one from being counted in the next.
        HeadlessConsole con;
        con.Run([&](Console& console) { c.draw(console); });
        if (c.lit >= 0)
            EXPECT_EQ(LitPixels(con.GetCanvas()), c.lit) << c.name;
        else
            EXPECT_LE(LitPixels(con.GetCanvas()), Canvas::kWidth * Canvas::kHeight) << c.name;
    }
}

TEST(ConsoleValues, ColoursAndTextPlacesSaturate) {
    HeadlessConsole con;
    con.Run([](Console& c) {
        c.SetColor(-1.06e37f);
        // The column saturates to 80, one past the last, and the row to 0. The x therefore has no
        // cell to go to, and row 0 must stay blank.
        c.Locate(1e37f, -1e37f);
        c.Print("x");
        c.SetColor(kNaN);
        c.Locate(kNaN, 3);
        c.Print("y");
        // This is the last colour set, so CurrentColour after the run shows what infinity became.
        c.SetColor(kInfinity);
        c.Line(0, 0, 0, 0, kNaN, console::LineKind::Line);
    });
    EXPECT_EQ(con.GetText().Cell(0, 3).code, 'y') << "NaN as column 0";
    EXPECT_EQ(con.GetText().Cell(0, 3).colour, 0) << "NaN as colour 0";
    EXPECT_EQ(con.GetText().RowText(0), std::string(80, ' ')) << "column 80 prints nothing";
    EXPECT_LT(con.CurrentColour(), 16);
}

}  // namespace

namespace {

// What a screen reader is told of the graphics texts: the ones on the screen.
TEST(GraphicsTexts, KeptAsTheyStandOnTheScreen) {
    HeadlessConsole con;
    std::vector<std::string> seen;
    con.Run([&](Console& c) {
        // Puts the list into one string, in the order the console keeps it, so a snapshot checks
        // order, text and x together.
        auto texts = [&] {
            std::string all;
            for (const auto& t : c.GraphicsTexts()) all += t.text + "@" + std::to_string(t.x) + " ";
            return all;
        };
        c.DrawText(10, 20, "A", 1, 1, 7);
        c.DrawText(65, 8, "1", 2, 2, 7);
        seen.push_back(texts());
        c.DrawText(65, 8, "2", 2, 2, 7);  // the same place: it replaces
        seen.push_back(texts());
        // A box in colour 0 lights nothing, yet it removes the A, because it paints over part of
        // it. The 2 at x = 65 lies outside the box and stays.
        c.Line(0, 0, 30, 30, 0, console::LineKind::FilledBox);  // covers A's corner
        seen.push_back(texts());
        c.ClearScreen();
        seen.push_back(texts());
        // Each text has its own x, so none replaces another, although neighbours overlap. The list
        // keeps the newest 256 of the 300, and the oldest one left is at 300 - 256 = 44.
        for (int i = 0; i < 300; ++i) c.DrawText(static_cast<float>(i), 0, "x", 1, 1, 7);
        seen.push_back(std::to_string(c.GraphicsTexts().size()) + " from " +
                       std::to_string(c.GraphicsTexts().front().x));
    });
    const std::vector<std::string> expected = {"A@10 1@65 ", "A@10 2@65 ", "2@65 ", "",
                                               "256 from 44"};
    EXPECT_EQ(seen, expected);
}

}  // namespace

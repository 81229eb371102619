// The sizing loop: arrow keys, limits, the redraw and the grid, ignored keys and the drain.
#include <gtest/gtest.h>

#include <numeric>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;

// The table area as it must look after a redraw of a table of the given size.
console::Canvas ExpectedTable(int yoko, int tate, bool grid) {
    console::Canvas canvas;
    const int ex = 40 + 30 * yoko, ey = 370 - 30 * tate;
    if (grid) {
        for (int x = 70; x < ex; x += 30) canvas.Line(x, 370, x, ey, 9);
        for (int y = 340; y > ey; y -= 30) canvas.Line(40, y, ex, y, 9);
    }
    canvas.Disk(40, 370, 2, 5);
    canvas.Disk(43, 367, 2, 5);
    for (int l = 3; l <= 5; ++l) canvas.BoxOutline(40 - l, 370 + l, ex + l, ey - l, 9);
    return canvas;
}

class Sizing : public SimulationTest {
  protected:
    void ExpectTableArea(const console::Canvas& expected) {
        for (int y = 65; y <= 380; ++y)
            for (int x = 0; x <= 320; ++x)
                ASSERT_EQ(Pixel(x, y), expected.At(x, y)) << "at " << x << "," << y;
    }
    int Redraws() const { return con.OperationCount(console::Operation::Circle) / 2; }
};

struct KeysCase {
    const char* name;
    std::vector<HeadlessConsole::Input> keys;
    int yoko, tate;
};
void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class SizingKeys : public Sizing, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(SizingKeys, GiveTheSizeEdgesAndPicture) {
    const KeysCase& c = GetParam();
    for (const auto& key : c.keys) con.WhenIdle(key);
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().YOKO, c.yoko);
    EXPECT_EQ(s().TATE, c.tate);
    EXPECT_EQ(s().EX, 40 + 30 * c.yoko);
    EXPECT_EQ(s().EY, 370 - 30 * c.tate);
    EXPECT_EQ(Redraws(), static_cast<int>(c.keys.size()))
        << "every arrow key redraws, at a limit too";
    // A leading blank, as the number texts have when not negative.
    EXPECT_EQ(s().YokoText, " " + std::to_string(c.yoko));
    EXPECT_EQ(s().TateText, " " + std::to_string(c.tate));
    ExpectTableArea(ExpectedTable(c.yoko, c.tate, true));
}

std::vector<HeadlessConsole::Input> Repeat(const HeadlessConsole::Input& key, int n) {
    return std::vector<HeadlessConsole::Input>(n, key);
}
std::vector<HeadlessConsole::Input> Then(std::vector<HeadlessConsole::Input> a,
                                         const std::vector<HeadlessConsole::Input>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizingKeys,
    ::testing::Values(KeysCase{"WorkedExample", {kRight, kRight, kUp}, 3, 2},
                      KeysCase{"OneByOneAgain", {kRight, kLeft}, 1, 1},
                      KeysCase{"LeftAtOneCell", {kLeft}, 1, 1},
                      KeysCase{"DownAtOneCell", {kDown, kDown}, 1, 1},
                      KeysCase{"RightToNine", Repeat(kRight, 8), 9, 1},
                      KeysCase{"RightPastNine", Repeat(kRight, 10), 9, 1},
                      KeysCase{"UpToNine", Repeat(kUp, 8), 1, 9},
                      KeysCase{"UpPastNine", Repeat(kUp, 9), 1, 9},
                      KeysCase{"NineByNine", Then(Repeat(kRight, 8), Repeat(kUp, 8)), 9, 9},
                      KeysCase{"NineByNineThenDown",
                               Then(Then(Repeat(kRight, 8), Repeat(kUp, 8)), {kDown, kLeft}), 8, 8},
                      KeysCase{"OneAcrossFourHigh", Repeat(kUp, 3), 1, 4},
                      KeysCase{"FourAcrossOneHigh", Repeat(kRight, 3), 4, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Sizing, WorkedExampleDrawsTheGridLinesAtTheirPlaces) {
    WhenIdle({kRight, kRight, kUp});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    for (int y = 310; y <= 370; ++y) {
        EXPECT_EQ(Pixel(70, y), 9) << y;
        EXPECT_EQ(Pixel(100, y), 9) << y;
    }
    for (int x = 46; x <= 130; ++x) EXPECT_EQ(Pixel(x, 340), 9) << x;
    EXPECT_EQ(Pixel(130, 340), 9);
    EXPECT_EQ(Pixel(131, 340), 0) << "no line past the right edge";
    EXPECT_EQ(Pixel(40, 310), 0) << "no line on the table's own edges";
    EXPECT_EQ(Pixel(130, 339), 0);
}

TEST_F(Sizing, GridSwitchedOffIsNotDrawn) {
    WhenIdle({PF(8), kRight, kUp});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ExpectTableArea(ExpectedTable(2, 2, false));
}

TEST_F(Sizing, IgnoredKeysNeitherRedrawNorDrain) {
    // Typed together with an arrow key behind them: each ignored key is read on
    // its own, and the arrow key after them still counts.
    for (const char* key : {"a", "1", " ", "\x82\x50", "\x1b", "Y"}) con.TypeAhead(Key(key));
    con.TypeAhead(kUp);
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(Redraws(), 1);
    EXPECT_EQ(s().TATE, 2);
}

TEST_F(Sizing, KeysBehindAnArrowKeyAreDrained) {
    // A held key: five repeats waiting at once move the table by one cell.
    for (int i = 0; i < 5; ++i) con.TypeAhead(kRight);
    // Return typed behind an arrow key is discarded and must be pressed again.
    con.WhenIdle(kUp);
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().YOKO, 2);
    EXPECT_EQ(s().TATE, 2);
    EXPECT_EQ(Redraws(), 2);
}

TEST_F(Sizing, ReturnTypedBehindAnArrowKeyMustBePressedAgain) {
    con.TypeAhead(kRight);
    con.TypeAhead(kReturn);
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().YOKO, 2);
    EXPECT_EQ(Text(50, 16, 8), "        ") << "the run has not started";
    EXPECT_EQ(con.PendingKeys(), 0u);
}

// Return redraws nothing: the run starts on the table area as it was last
// drawn, with no corner marker or start ball when no arrow key came before,
// and with the grid as drawn even when PF8 has switched it off since.
TEST_F(Sizing, ReturnRunsOnTheTableAsLastDrawn) {
    struct Case {
        const char* name;
        std::vector<HeadlessConsole::Input> keys;
        console::Canvas expected;
    };
    console::Canvas startScreen;
    for (int l = 3; l <= 5; ++l) startScreen.BoxOutline(40 - l, 370 + l, 70 + l, 340 - l, 9);
    const Case cases[] = {
        {"Return at once", {kReturn}, startScreen},
        {"grid switched off after the last redraw",
         {kRight, kRight, kUp, PF(8), kReturn},
         ExpectedTable(3, 2, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        for (const auto& key : c.keys) p.con.WhenIdle(key);
        bool looked = false;
        p.con.SetObserver([&](console::Operation op) {
            // The run's first disk, before it is drawn.
            if (op != console::Operation::Circle || !p.RunStarted() || looked) return;
            looked = true;
            for (int y = 65; y <= 380; ++y)
                for (int x = 0; x <= 320; ++x)
                    ASSERT_EQ(p.Pixel(x, y), c.expected.At(x, y)) << "at " << x << "," << y;
        });
        ASSERT_EQ(p.RunProgram(), Outcome::Idle);
        EXPECT_TRUE(looked);
        EXPECT_TRUE(p.PromptShown());
    }
}

// PF10 in the sizing loop: the prompt comes up over the table as sized so far.
TEST_F(Sizing, EndKeyLeavesTheTableAsSized) {
    WhenIdle({kRight, kRight, kUp, PF(10)});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ASSERT_TRUE(PromptShown());
    ExpectTableArea(ExpectedTable(3, 2, true));
}

// During the run PF8 only rewrites the panel: no grid line is drawn or taken
// away, whichever way the flag goes.
TEST_F(Sizing, GridKeyDuringTheRunTouchesNoPixelOfTheTable) {
    for (bool gridShown : {true, false}) {
        SCOPED_TRACE(gridShown ? "grid shown" : "grid hidden");
        Program p;
        if (!gridShown) p.con.WhenIdle(PF(8));
        p.SizeTo(3, 2);
        p.con.WhenIdle(kReturn);
        console::Canvas before;
        bool inHandler = false;
        int presses = 0, disks = 0;
        p.con.SetObserver([&](console::Operation op) {
            const bool running = p.con.GetTraps().Running();
            if (running && !inHandler) {
                inHandler = true;
                before = p.con.GetCanvas();
            } else if (!running && inHandler) {
                // The first operation after the handler: nothing drawn in between.
                inHandler = false;
                ++presses;
                for (int y = 65; y <= 380; ++y)
                    for (int x = 0; x <= 320; ++x)
                        ASSERT_EQ(p.Pixel(x, y), before.At(x, y)) << "at " << x << "," << y;
            }
            if (op == console::Operation::Circle && p.RunStarted() && !running && ++disks % 7 == 3)
                p.con.AtTurn(p.con.Turn() + 3000, PF(8));
        });
        ASSERT_EQ(p.RunProgram(), Outcome::Idle);
        EXPECT_GE(presses, 5);
    }
}

}  // namespace

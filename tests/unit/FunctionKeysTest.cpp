// PF7 to PF10: the toggles in every phase, when their changes take effect, the
// races of the start sequence, and the roads into the end prompt.
#include <gtest/gtest.h>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;
using console::Operation;

// Adds a rehearsal to the simulation fixture. Several tests must press a key at a turn within a
// delay, where no operation marks the moment, so a first run of the same script supplies the turn
// numbers.
class FunctionKeys : public SimulationTest {
  protected:
    // The turns of the run's disks and beeps, from a first run of the same script.
    struct Timings {
        // Disk turns are taken only once the run has started, which leaves out circles drawn
        // before it; beep turns cover the whole program.
        std::vector<std::uint64_t> disks, beeps;
    };
    // Runs a separate Program to its end, so the fixture's own console is left untouched. The
    // turns hold for a second run only if its size and its inputs up to that turn are the same:
    // one more key handled earlier shifts everything after it.
    static Timings TimeRun(int yoko, int tate,
                           std::initializer_list<HeadlessConsole::Input> before) {
        Program dry;
        dry.SizeTo(yoko, tate);
        dry.WhenIdle(before);
        dry.con.WhenIdle(kReturn);
        Timings timings;
        dry.con.SetObserver([&](Operation op) {
            if (op == Operation::Circle && dry.RunStarted())
                timings.disks.push_back(dry.con.Turn());
        });
        dry.RunProgram();
        timings.beeps = dry.con.BeepTurns();
        return timings;
    }
};

// One toggle and what a single press must leave: the flag's value, and the text in the panel row
// that shows it. The flag is a pointer to member, so one test body serves three fields.
struct ToggleCase {
    const char* name;
    int key;
    float simulation::SimState::*flag;
    int row;
    float after;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

class Toggles : public FunctionKeys, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, ChangeFlagAndPanelInEveryPhase) {
    const ToggleCase& c = GetParam();
    const std::string expected = Sjis(c.text);
    // No toggle is needed in the rehearsal: up to the moment of the press, both runs are the same.
    const Timings timings = TimeRun(1, 1, {});
    struct Phase {
        const char* name;
        std::function<void(HeadlessConsole&)> press;
    };
    // The start screen press comes at the second print, before the panel is drawn. The run's press
    // falls 100 turns after the fourth disk, and the closing one 1000 turns after the first beep,
    // both within a delay.
    const Phase phases[] = {
        {"start screen",
         [&](HeadlessConsole& h) { h.AtOperation(Operation::Print, 2, PF(c.key)); }},
        {"sizing wait", [&](HeadlessConsole& h) { h.WhenIdle(PF(c.key)); }},
        {"ball run", [&](HeadlessConsole& h) { h.AtTurn(timings.disks[3] + 100, PF(c.key)); }},
        {"closing pause",
         [&](HeadlessConsole& h) { h.AtTurn(timings.beeps[0] + 1000, PF(c.key)); }},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        Program p;
        phase.press(p.con);
        // Queued after the press on purpose: in the sizing wait, idle inputs are taken in order,
        // so the toggle comes first and then Return starts the ball.
        p.con.WhenIdle(kReturn);
        ASSERT_EQ(p.RunProgram(), Outcome::Idle);
        ASSERT_TRUE(p.PromptShown());
        EXPECT_EQ(p.s().*c.flag, c.after);
        EXPECT_EQ(p.Text(56, c.row, 4), expected);
        // The value is two full-width characters, columns 56 to 59; checking the first and the
        // last cell shows that the colour spans the text.
        EXPECT_EQ(p.con.GetText().Cell(56, c.row).colour, 4);
        EXPECT_EQ(p.con.GetText().Cell(59, c.row).colour, 4);
    }
}

// The last argument builds the test names from the name field, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, Toggles,
    ::testing::Values(ToggleCase{"Speed", 7, &simulation::SimState::SP, 10, 1, "遅い"},
                      ToggleCase{"Grid", 8, &simulation::SimState::HO, 11, 0, "なし"},
                      ToggleCase{"Trail", 9, &simulation::SimState::KISEKI, 12, 1, "なし"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FunctionKeys, SameKeyTwiceBringsTheFlagBack) {
    WhenIdle({PF(8), PF(8), PF(9), PF(9), PF(7), PF(7)});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().HO, 1);
    EXPECT_EQ(s().KISEKI, 0);
    EXPECT_EQ(s().SP, 0);
    EXPECT_EQ(Text(56, 10, 4), Sjis("速い"));
    EXPECT_EQ(Text(56, 11, 4), Sjis("あり"));
    EXPECT_EQ(Text(56, 12, 4), Sjis("あり"));
}

// The toggle does not restore what it found. Its value is printed in row 12 and the line ended,
// hence column 0 of row 13; the colour it leaves decides the prompt's colour in the road tests
// below.
TEST_F(FunctionKeys, HandlerLeavesColourSevenAndTheCursorBelowItsValue) {
    WhenIdle({PF(9)});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(con.CurrentColour(), 7);
    EXPECT_EQ(con.GetText().CursorColumn(), 0);
    EXPECT_EQ(con.GetText().CursorRow(), 13);
}

TEST_F(FunctionKeys, GridToggleInTheKeyWaitShowsAtTheNextRedraw) {
    SizeTo(9, 2);
    WhenIdle({PF(8)});
    std::vector<int> gridPixel;
    // Sampled at every idle wait. The last three samples are taken before PF8, after PF8 and after
    // the redraw caused by the right arrow, which is why the toggle's effect is read at size() -
    // 2.
    con.SetIdleObserver([&] { gridPixel.push_back(Pixel(70, 330)); });
    con.WhenIdle(kRight);  // at the size limit: no change of size, still a redraw
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ASSERT_GE(gridPixel.size(), 3u);
    EXPECT_EQ(gridPixel[gridPixel.size() - 2], 9) << "the toggle alone leaves the grid";
    EXPECT_EQ(gridPixel.back(), 0) << "the redraw after it has none";
    EXPECT_EQ(s().YOKO, 9);
}

TEST_F(FunctionKeys, GridToggleAfterTheGridTestShowsOnlyAtTheRedrawAfter) {
    // The start screen draws 5 lines; the first redraw 6 more, then its grid.
    con.WhenIdle(kRight);
    con.AtOperation(Operation::Line, 12, PF(8));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().HO, 0);
    EXPECT_EQ(Pixel(70, 355), 9) << "drawn that time all the same";
    EXPECT_EQ(Text(56, 11, 4), Sjis("なし"));
}

TEST_F(FunctionKeys, SpeedToggleDuringASlowDelayMakesTheNextStepFast) {
    // One rehearsal with slow steps supplies the turn for the press, the other the length of a
    // fast step to compare with.
    const Timings slow = TimeRun(1, 1, {PF(7)});
    const Timings fast = TimeRun(1, 1, {});
    const std::uint64_t slowStep = slow.disks[2] - slow.disks[1];
    const std::uint64_t fastStep = fast.disks[2] - fast.disks[1];
    ASSERT_GT(slowStep, fastStep);

    // The same inputs as in the slow rehearsal, so slow.disks[2] names the same turn here. The
    // press 5000 turns later falls halfway through the delay.
    con.WhenIdle(PF(7));
    con.WhenIdle(kReturn);
    con.AtTurn(slow.disks[2] + 5000, PF(7));  // inside step 3's slow delay
    std::vector<std::uint64_t> disks;
    con.SetObserver([&](Operation op) {
        if (op == Operation::Circle && RunStarted()) disks.push_back(con.Turn());
    });
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    // The delay under way runs its 10,000 turns, plus the handler's seven statements.
    EXPECT_EQ(disks[3] - disks[2], slowStep + 7);
    EXPECT_EQ(disks[4] - disks[3], fastStep);
}

TEST_F(FunctionKeys, TrailToggleDuringASlowDelayErasesThatStepsDisk) {
    const Timings slow = TimeRun(1, 1, {PF(7)});
    con.WhenIdle(PF(7));
    con.WhenIdle(kReturn);
    // The trail flag is looked at after the delay, so a change made during it already applies to
    // the disk just drawn, unlike the speed flag above.
    con.AtTurn(slow.disks[2] + 5000, PF(9));  // inside step 3's slow delay
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(Pixel(49, 361), 5) << "step 2's disk stays";
    EXPECT_EQ(Pixel(52, 358), 0) << "step 3's disk is erased in that same step";
    EXPECT_EQ(Pixel(40, 370), 0) << "the corner marker goes";
}

TEST_F(FunctionKeys, SpeedToggleBeforeThePanelIsDrawnChangesThePanel) {
    // The handler changes the flag first, and the start screen later prints the panel from that
    // flag, so the panel shows the slow text without another press.
    con.AtOperation(Operation::Print, 2, PF(7));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().SP, 1);
    EXPECT_EQ(Text(56, 10, 4), Sjis("遅い"));
}

TEST_F(FunctionKeys, SpeedToggledTwiceBeforeThePanelReadsFast) {
    con.AtOperation(Operation::Print, 2, PF(7));
    con.AtOperation(Operation::Print, 4, PF(7));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().SP, 0);
    EXPECT_EQ(Text(56, 10, 4), Sjis("速い"));
}

TEST_F(FunctionKeys, ToggleBeforeTheValueTextsAreSetPrintsAnEmptyText) {
    // Right after key 7 is enabled, on the first pass.
    con.AtOperation(Operation::SetKeyTrap, 2, PF(7));
    // Set by the observer, so the test cannot pass when the third trap call is not reached.
    bool checked = false;
    con.SetObserver([&](Operation op) {
        // By the third call the handler for the press at the second has run, and the start screen
        // has not yet printed its panel. At the end of the program the panel would cover what is
        // checked here.
        if (op == Operation::SetKeyTrap && con.OperationCount(op) == 3) {
            checked = true;
            EXPECT_EQ(s().SP, 1);
            EXPECT_EQ(Text(50, 10, 20), std::string(20, ' '));
            EXPECT_EQ(con.GetText().CursorRow(), 11) << "the empty print still ended its line";
            EXPECT_EQ(con.CurrentColour(), 7);
        }
    });
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_TRUE(checked);
}

TEST_F(FunctionKeys, PressesBeforeTheKeysAreEnabledDoNothing) {
    // A press that was kept for later would fire as soon as its key is enabled, flipping a flag
    // or, for PF10, opening the prompt; the checks below would show either.
    for (int key = 7; key <= 10; ++key) con.AtOperation(Operation::SetKeyLabel, 3, PF(key));
    con.AtOperation(Operation::BindKey, 4, PF(10));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().SP, 0);
    EXPECT_EQ(s().HO, 1);
    EXPECT_EQ(s().KISEKI, 0);
    EXPECT_FALSE(PromptShown());
}

// One way into the end prompt, the colour its texts must have and whether a start time stands on
// the screen, which is so only when the ball has run.
struct RoadCase {
    const char* name;
    std::function<void(HeadlessConsole&, const std::vector<std::uint64_t>& beeps)> script;
    int colour;
    bool startTime;
};
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.name;
}

class RoadsToThePrompt : public FunctionKeys, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadsToThePrompt, ColourOfEndTimeAndPromptFollowsTheRoad) {
    const RoadCase& c = GetParam();
    const Timings timings = TimeRun(1, 1, {});
    c.script(con, timings.beeps);
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ASSERT_TRUE(PromptShown());
    // Column 65 of row 16 is the end time, columns 45 and 76 of row 21 belong to the prompt. They
    // share one colour because the prompt takes the colour current on arrival.
    EXPECT_EQ(con.GetText().Cell(65, 16).colour, c.colour);
    EXPECT_EQ(con.GetText().Cell(45, 21).colour, c.colour);
    EXPECT_EQ(con.GetText().Cell(76, 21).colour, c.colour);
    EXPECT_EQ(Text(50, 16, 1) != " ", c.startTime);
    for (int key = 7; key <= 10; ++key) EXPECT_FALSE(con.GetTraps().Enabled(key));
}

// The sizing loop waits in colour 6, so PF10 there gives 6, while a ball run gives 7. On the start
// screen the result depends on how far it got: 7 at the third print, 6 at the tenth.
INSTANTIATE_TEST_SUITE_P(
    Roads, RoadsToThePrompt,
    ::testing::Values(
        RoadCase{"BallReachedACorner", [](HeadlessConsole& h, auto&) { h.WhenIdle(kReturn); }, 7,
                 true},
        RoadCase{"SizingLoopBeforeAnyToggle", [](HeadlessConsole& h, auto&) { h.WhenIdle(PF(10)); },
                 6, false},
        RoadCase{"SizingLoopAfterAToggle",
                 [](HeadlessConsole& h, auto&) {
                     // The toggle leaves colour 7 behind, so the same wait that gives 6 without it
                     // now gives 7.
                     h.WhenIdle(PF(8));
                     h.WhenIdle(PF(10));
                 },
                 7, false},
        RoadCase{"SizingLoopDuringARedraw",
                 [](HeadlessConsole& h, auto&) {
                     // The right arrow sets off a redraw, and PF10 arrives at its first circle
                     // instead of in the wait.
                     h.WhenIdle(kRight);
                     h.AtOperation(Operation::Circle, 1, PF(10));
                 },
                 6, false},
        RoadCase{"BallRun",
                 [](HeadlessConsole& h, auto&) {
                     h.WhenIdle(kReturn);
                     h.AtOperation(Operation::Circle, 4, PF(10));
                 },
                 7, true},
        RoadCase{"StartScreenBeforeItsLastColour",
                 [](HeadlessConsole& h, auto&) { h.AtOperation(Operation::Print, 3, PF(10)); }, 7,
                 false},
        RoadCase{"StartScreenInTheInterruptHint",
                 [](HeadlessConsole& h, auto&) { h.AtOperation(Operation::Print, 10, PF(10)); }, 6,
                 false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FunctionKeys, EndKeyDuringTheClosingPauseSilencesTheSecondBeep) {
    const Timings timings = TimeRun(2, 1, {});
    ASSERT_EQ(timings.beeps.size(), 3u);
    SizeTo(2, 1);
    con.WhenIdle(kReturn);
    // The 2 by 1 table beeps three times, the last two around the closing pause. 1000 turns after
    // beeps[1] lies in that pause, so the third beep must be missing from the count of two.
    con.AtTurn(timings.beeps[1] + 1000, PF(10));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(con.BeepTurns().size(), 2u);
}

TEST_F(FunctionKeys, EndKeyDuringTheStartScreenLeavesTheRestUndrawn) {
    con.AtOperation(Operation::Print, 3, PF(10));
    con.WhenIdle(Key("9"));
    int instructionsAtPrompt = -1;
    con.SetIdleObserver([&] {
        // -1 means not sampled yet, so only the first idle wait is recorded. That is the prompt;
        // later waits see the complete screen of the second pass.
        if (instructionsAtPrompt < 0) instructionsAtPrompt = Text(45, 4, 2) != "  ";
    });
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(instructionsAtPrompt, 0);
    EXPECT_EQ(con.OperationCount(Operation::ClearScreen), 2) << "9 began a fresh pass";
    EXPECT_EQ(Text(45, 4, 2), Sjis("↑")) << "which drew the whole start screen";
}

// Each key's trap lasts until its own disabling call. Entered at the end of a
// run, the prompt's checkpoints serve such a key as anywhere else; entered as
// PF10's handler, they hold it, and it is dropped once its key is disabled.
TEST_F(FunctionKeys, KeysPressedWhileThePromptDisablesThem) {
    struct Case {
        bool fromTheRun;
        float sp, ho;
    };
    // After a run, PF7 at call 5 and PF8 at call 6 are served, giving SP 1 and HO 0. As PF10's
    // handler the prompt holds them until their keys are disabled, and both flags keep their
    // starting values.
    for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.fromTheRun ? "after the run" : "as PF10's handler");
        Program p;
        p.con.WhenIdle(c.fromTheRun ? kReturn : PF(10));
        // The start screen enables four traps; the prompt's first disabling call is the fifth.
        p.con.AtOperation(Operation::SetKeyTrap, 5, PF(7));  // before key 7's own disabling
        p.con.AtOperation(Operation::SetKeyTrap, 6, PF(8));  // key 7 is off, key 8 still on
        // Key 7 is off by now, so this press must be dropped; if it were served, SP would go back
        // to 0 in the first case.
        p.con.AtOperation(Operation::SetKeyTrap, 6, PF(7));
        ASSERT_EQ(p.RunProgram(), Outcome::Idle);
        ASSERT_TRUE(p.PromptShown());
        EXPECT_EQ(p.s().SP, c.sp);
        EXPECT_EQ(p.s().HO, c.ho);
        // A press left pending could fire in the next pass, when the keys are enabled again.
        EXPECT_EQ(p.con.GetTraps().Pending(), 0u);
    }
}

TEST_F(FunctionKeys, KeysDoNothingWhileThePromptWaits) {
    // The first PF10 opens the prompt, and the other four keys meet disabled traps. One
    // ClearScreen in total shows that none of them began a new pass.
    WhenIdle({PF(10), PF(7), PF(8), PF(9), PF(10)});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().SP, 0);
    EXPECT_EQ(s().HO, 1);
    EXPECT_EQ(s().KISEKI, 0);
    EXPECT_EQ(Text(56, 10, 4), Sjis("速い"));
    EXPECT_EQ(con.OperationCount(Operation::ClearScreen), 1);
    EXPECT_EQ(con.GetTraps().Pending(), 0u);
}

}  // namespace

// The ball run: paths, bounces and beeps for every table size, the counted
// delays, and the trace hidden.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;
using console::Operation;

struct Disk {
    float x, y, jyou;
    std::uint64_t turn;
};

// Runs a table of the given size to the end prompt, recording every disk the
// run draws with the direction it was drawn in.
struct RecordedRun : Program {
    void RecordDisks() {
        con.SetObserver([this](Operation op) {
            if (op == Operation::Circle && RunStarted())
                disks.push_back({s().X, s().Y, s().JYOU, con.Turn()});
        });
    }
    void RunTable(int yoko, int tate, std::initializer_list<HeadlessConsole::Input> before = {}) {
        SizeTo(yoko, tate);
        WhenIdle(before);
        con.WhenIdle(kReturn);
        RecordDisks();
        ASSERT_EQ(RunProgram(), Outcome::Idle);
        ASSERT_TRUE(PromptShown());
    }
    // The step after which the direction changed, and the wall the ball stood on.
    struct Bounce {
        int afterSteps;
        float x, y, from, to;
    };
    std::vector<Bounce> Bounces() const {
        std::vector<Bounce> bounces;
        for (std::size_t k = 1; k < disks.size(); ++k)
            if (disks[k].jyou != disks[k - 1].jyou)
                bounces.push_back({static_cast<int>(k), disks[k - 1].x, disks[k - 1].y,
                                   disks[k - 1].jyou, disks[k].jyou});
        return bounces;
    }

    std::vector<Disk> disks;
};

class BallRun : public ::testing::Test {
  protected:
    void TearDown() override { SaveScreenOnFailure(run.con); }
    RecordedRun run;
};

TEST(BallRunOutcome, EveryTableSizeAgreesWithTheOutcomeFormulas) {
    int longest = 0;
    for (int yoko = 1; yoko <= 9; ++yoko) {
        for (int tate = 1; tate <= 9; ++tate) {
            SCOPED_TRACE(std::to_string(yoko) + " x " + std::to_string(tate));
            RecordedRun run;
            run.RunTable(yoko, tate);
            const int g = std::gcd(yoko, tate), a = yoko / g, b = tate / g;
            const int steps = 10 * yoko * tate / g - 1;
            const float ex = 40 + 30 * yoko, ey = 370 - 30 * tate;
            ASSERT_EQ(static_cast<int>(run.disks.size()), steps);
            EXPECT_EQ(run.disks.back().x, b % 2 ? ex : 40);
            EXPECT_EQ(run.disks.back().y, a % 2 ? ey : 370);
            int top = 0, right = 0, bottom = 0, left = 0;
            for (const auto& bounce : run.Bounces()) {
                top += bounce.y == ey;
                right += bounce.x == ex;
                bottom += bounce.y == 370;
                left += bounce.x == 40;
            }
            EXPECT_EQ(right, b / 2);
            EXPECT_EQ(left, (b - 1) / 2);
            EXPECT_EQ(top, a / 2);
            EXPECT_EQ(bottom, (a - 1) / 2);
            EXPECT_EQ(run.con.BeepTurns().size(), static_cast<std::size_t>(a + b - 2 + b / 2 + 2));
            for (const Disk& d : run.disks) {
                ASSERT_TRUE(d.x >= 40 && d.x <= ex && d.y >= ey && d.y <= 370) << d.x << "," << d.y;
                ASSERT_FALSE(d.x == 43 && d.y == 367) << "the path never comes back to the start";
            }
            longest = std::max(longest, steps);
            if (steps == 719) {
                EXPECT_TRUE((yoko == 9 && tate == 8) || (yoko == 8 && tate == 9));
            }
        }
    }
    EXPECT_EQ(longest, 719);
}

TEST_F(BallRun, OneByOneGoesStraightToTheTopRightCorner) {
    run.RunTable(1, 1);
    ASSERT_EQ(run.disks.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(run.disks[k].x, 46 + 3 * k);
        EXPECT_EQ(run.disks[k].y, 364 - 3 * k);
    }
    EXPECT_EQ(run.con.BeepTurns().size(), 2u) << "no beep while moving, two at the corner";
}

struct PathCase {
    int yoko, tate;
    std::vector<std::array<float, 5>> bounces;  // after steps, x, y, from, to
    float endX, endY;
    int beeps;
};
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.yoko << "x" << c.tate;
}

class BallRunPaths : public BallRun, public ::testing::WithParamInterface<PathCase> {};

TEST_P(BallRunPaths, BounceWhereTheRulesSay) {
    const PathCase& c = GetParam();
    run.RunTable(c.yoko, c.tate);
    auto bounces = run.Bounces();
    ASSERT_EQ(bounces.size(), c.bounces.size());
    for (std::size_t i = 0; i < bounces.size(); ++i) {
        EXPECT_EQ(bounces[i].afterSteps, c.bounces[i][0]) << i;
        EXPECT_EQ(bounces[i].x, c.bounces[i][1]) << i;
        EXPECT_EQ(bounces[i].y, c.bounces[i][2]) << i;
        EXPECT_EQ(bounces[i].from, c.bounces[i][3]) << i;
        EXPECT_EQ(bounces[i].to, c.bounces[i][4]) << i;
    }
    EXPECT_EQ(run.disks.back().x, c.endX);
    EXPECT_EQ(run.disks.back().y, c.endY);
    EXPECT_EQ(static_cast<int>(run.con.BeepTurns().size()), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BallRunPaths,
    ::testing::Values(
        PathCase{2, 1, {{9, 70, 340, 1, 2}}, 100, 370, 1 + 2},
        PathCase{1, 2, {{9, 70, 340, 1, 4}}, 40, 310, 2 + 2},
        PathCase{
            3, 2, {{19, 100, 310, 1, 2}, {29, 130, 340, 2, 3}, {39, 100, 370, 3, 4}}, 40, 310, 6},
        PathCase{
            2, 3, {{19, 100, 310, 1, 4}, {29, 70, 280, 4, 3}, {39, 40, 310, 3, 2}}, 100, 370, 6}),
    [](const auto& param) {
        return std::to_string(param.param.yoko) + "x" + std::to_string(param.param.tate);
    });

TEST_F(BallRun, RightWallBounceBeepsTwiceInOneStep) {
    run.RunTable(3, 2);
    const auto& beeps = run.con.BeepTurns();
    ASSERT_EQ(beeps.size(), 6u);
    // Top, right (two), bottom, then the two at the corner.
    EXPECT_LT(beeps[2] - beeps[1], 20u) << "the right-wall beep and the bounce's own";
    EXPECT_GT(beeps[1] - beeps[0], 10'000u);
}

// A turn is one checkpoint. A step without a bounce passes the 10,001 turns of
// the main delay and 20 statements: the two flag tests, the delay's start, the
// corner and right-wall tests, eight rule tests, four move tests with their two
// moves, and the disk. The slow delay adds its start and 10,000 turns. The
// closing pause is 2,000 turns between its start and the second beep.
TEST_F(BallRun, DelaysAndClosingPauseAreCountedLoops) {
    run.RunTable(1, 1, {PF(7), PF(7)});
    const std::uint64_t fast = run.disks[4].turn - run.disks[3].turn;
    EXPECT_EQ(fast, 10'001u + 20u);
    const auto& beeps = run.con.BeepTurns();
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[1] - beeps[0], 1u + 2000u + 1u);

    RecordedRun slowRun;
    slowRun.RunTable(1, 1, {PF(7)});
    const std::uint64_t slow = slowRun.disks[4].turn - slowRun.disks[3].turn;
    EXPECT_EQ(slow, fast + 1u + 10'000u);
    EXPECT_EQ(slowRun.con.BeepTurns()[1] - slowRun.con.BeepTurns()[0], 1u + 2000u + 1u);
}

TEST_F(BallRun, HiddenTraceLeavesNoDiskAndGapsInTheGrid) {
    run.RunTable(3, 2, {PF(9)});
    for (int y = 65; y <= 380; ++y)
        for (int x = 0; x <= 320; ++x)
            ASSERT_NE(run.Pixel(x, y), 5) << "a disk remains at " << x << "," << y;
    EXPECT_EQ(run.Pixel(70, 340), 0) << "the path crossed the grid here";
    EXPECT_EQ(run.Pixel(72, 340), 0);
    EXPECT_EQ(run.Pixel(70, 330), 9) << "away from the path the grid stands";
    EXPECT_EQ(run.Pixel(85, 340), 9);
}

TEST_F(BallRun, ShownTraceKeepsEveryDisk) {
    run.RunTable(2, 1);
    for (const Disk& d : run.disks)
        EXPECT_EQ(run.Pixel(static_cast<int>(d.x), static_cast<int>(d.y)), 5);
    EXPECT_EQ(run.Pixel(40, 370), 5) << "the corner marker";
    EXPECT_EQ(run.Pixel(43, 367), 5) << "the start ball";
    EXPECT_EQ(run.Text(50, 16, 8), "12:00:00") << "the start time";
    EXPECT_EQ(run.con.GetText().Cell(50, 16).colour, 7);
}

}  // namespace

namespace {

// The first two bounces of the long tables, by hand: ten steps a cell.
TEST_F(BallRun, FirstBouncesOfTheLongTables) {
    struct Case {
        int yoko, tate;
        std::array<float, 5> first, second;  // after steps, x, y, from, to
    };
    const Case cases[] = {
        {9, 1, {9, 70, 340, 1, 2}, {19, 100, 370, 2, 1}},
        {1, 9, {9, 70, 340, 1, 4}, {19, 40, 310, 4, 1}},
        {9, 8, {79, 280, 130, 1, 2}, {89, 310, 160, 2, 3}},
        {8, 9, {79, 280, 130, 1, 4}, {89, 250, 100, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.yoko) + "x" + std::to_string(c.tate));
        RecordedRun table;
        table.RunTable(c.yoko, c.tate);
        const auto bounces = table.Bounces();
        ASSERT_GE(bounces.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const auto& expected = i == 0 ? c.first : c.second;
            EXPECT_EQ(bounces[i].afterSteps, expected[0]) << i;
            EXPECT_EQ(bounces[i].x, expected[1]) << i;
            EXPECT_EQ(bounces[i].y, expected[2]) << i;
            EXPECT_EQ(bounces[i].from, expected[3]) << i;
            EXPECT_EQ(bounces[i].to, expected[4]) << i;
        }
    }
}

// Trace hidden, speed fast: in the middle of each main delay no disk stands
// anywhere, not even the one just drawn. A press of PF8 (which only rewrites
// the panel during the run) lets the test look at the screen there.
TEST_F(BallRun, HiddenTraceShowsNoDiskDuringTheMainDelays) {
    int looks = 0, steps = 0;
    run.con.SetObserver([&](Operation op) {
        if (op == Operation::Circle && run.RunStarted() && !run.con.GetTraps().Running() &&
            run.s().KISEKI == 1 && ++steps % 4 == 1)
            // The step's draw: its main delay begins a few turns later and lasts 10,001.
            run.con.AtTurn(run.con.Turn() + 5000, PF(8));
        if (op == Operation::Locate && run.con.GetTraps().Running() && run.RunStarted()) {
            ++looks;
            for (int y = 90; y <= 380; ++y)
                for (int x = 30; x <= 320; ++x)
                    ASSERT_NE(run.Pixel(x, y), 5)
                        << "a disk at " << x << "," << y << ", look " << looks;
        }
    });
    run.SizeTo(3, 2);
    run.WhenIdle({PF(9), kReturn});
    ASSERT_EQ(run.RunProgram(), Outcome::Idle);
    ASSERT_TRUE(run.PromptShown());
    EXPECT_GT(looks, 10);
}

// Return before any arrow key: the start screen has neither the corner marker
// nor the start ball, and the run draws neither.
TEST_F(BallRun, ReturnAtOnceLeavesTheCornerAndTheStartBallUndrawn) {
    run.RunTable(1, 1);
    ASSERT_FALSE(run.disks.empty());
    EXPECT_EQ(run.Pixel(40, 370), 0) << "no corner marker";
    EXPECT_EQ(run.Pixel(41, 367), 0) << "no start ball (its left side)";
    EXPECT_EQ(run.Pixel(43, 369), 0) << "no start ball (its foot)";
    EXPECT_EQ(run.Pixel(46, 364), 5) << "the run's first disk";
}

}  // namespace

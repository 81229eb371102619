// Pacing: every turn gets the same share of real time.
#include "console/Pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/Console.h"
#include "console/LivePacing.h"

namespace {

using console::Pacer;
using namespace std::chrono_literals;

// Each wait is the turn's due time less the present time, never below zero. At 1500 ns a turn,
// 10,000 turns after the start fall due at 15 ms: 15 ms of wait at the start, 10 ms once 5 ms have
// passed, none at 20 ms.
TEST(Pacer, WaitsUntilTheTurnIsDueAndNeverRushes) {
    Pacer pacer(1500ns);
    const auto start = Pacer::Clock::time_point{} + 1s;
    // Starting at turn 100 shows that turns are counted from the one given to Start, not from
    // zero.
    pacer.Start(100, start);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start), 15ms);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start + 5ms), 10ms);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start + 20ms), 0ns) << "behind: no wait";
    // The schedule stays where it was after the 5 ms lag: 20,000 turns are due at 30 ms, so 10 ms
    // remain at 20 ms. A schedule moved by the lag would give 15 ms.
    EXPECT_EQ(pacer.WaitAt(100 + 20'000, start + 20ms), 10ms) << "a small lag is made up";
}

TEST(Pacer, StartsAnewWhenFarBehind) {
    Pacer pacer(1500ns);
    const auto start = Pacer::Clock::time_point{} + 1s;
    pacer.Start(0, start);
    // Turn 1000 was due at 1.5 ms, so the pacer is nearly two seconds behind here. On the old
    // schedule turn 11,000 would be due at 16.5 ms, long past, and the next wait would be zero
    // instead of 15 ms.
    EXPECT_EQ(pacer.WaitAt(1000, start + 2s), 0ns);
    // The clock now runs from turn 1000 at start + 2 s, so the backlog is not rushed.
    EXPECT_EQ(pacer.WaitAt(11'000, start + 2s), 15ms);
}

}  // namespace

// A console whose periodic work chooses the next interval from a list.
class IntervalConsole : public console::Console {
  public:
    // The list must not be empty: the first entry is read here, and the last index is worked out
    // from the size in Periodic.
    explicit IntervalConsole(std::vector<std::uint64_t> intervals)
        : intervals_(std::move(intervals)) {
        SetPeriodicInterval(intervals_.front());
    }
    // The turn at which each periodic call came, in order.
    std::vector<std::uint64_t> calls;

  protected:
    void Periodic() override {
        calls.push_back(Turn());
        // The call is recorded first, so the number of calls is already the index of the next
        // interval: after the first call it is 1. Past the end of the list the last interval
        // repeats.
        SetPeriodicInterval(intervals_[std::min(calls.size(), intervals_.size() - 1)]);
    }
    void PlayBeep() override {}
    std::string CurrentTimeOfDay() const override { return "12:00:00"; }

  private:
    std::vector<std::uint64_t> intervals_;
};

// An interval set inside Periodic must govern the very next call. For 1024, 65536, 1024, 1024 the
// calls are due at turns 1024, 66,560, 67,584 and 68,608; using the interval before would put the
// second at 2048.
TEST(PeriodicWork, ComesAfterTheIntervalChosenLastNotTheOneBefore) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> intervals;
    };
    const Case cases[] = {
        {"still, then moving", {1024, 65536, 1024, 1024}},
        {"moving, then still", {1024, 1024, 65536, 65536}},
        {"alternating", {1024, 65536, 1024, 65536, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IntervalConsole con(c.intervals);
        // The alternating list reaches furthest, with its fifth call at turn 134,144, so 300,000
        // checkpoints leave room for every expected call.
        for (int turn = 0; turn < 300'000; ++turn) con.TrapCheckpoint();
        ASSERT_GE(con.calls.size(), c.intervals.size());
        std::uint64_t expected = c.intervals[0];
        for (std::size_t i = 0; i < c.intervals.size(); ++i) {
            EXPECT_EQ(con.calls[i], expected) << "call " << i;
            expected += c.intervals[std::min(i + 1, c.intervals.size() - 1)];
        }
    }
}

TEST(LivePacing, ChoosesItsIntervalAndClockFromTheScreenAndTheInput) {
    using console::LivePacing;
    struct Case {
        const char* what;
        // This picks the cases that first bring the pacing to the still interval, so that input
        // can be seen to end it.
        bool still;  // the call before found the screen still
        bool frameShown;
        std::chrono::milliseconds sinceChange;
        bool input;
        bool visible;
        std::uint64_t interval;
        std::chrono::milliseconds wait;  // at 10,000 turns ahead of the clock
    };
    const Case cases[] = {
        {"nothing is still before the first frame", false, false, 1000ms, false, true,
         LivePacing::kMovingInterval, 15ms},
        {"unchanged for 100 ms: still", false, true, 100ms, false, true, LivePacing::kStillInterval,
         15ms},
        {"changed 99 ms ago: moving", false, true, 99ms, false, true, LivePacing::kMovingInterval,
         15ms},
        {"moving unseen (minimised): resting between steps", false, true, 10ms, false, false,
         LivePacing::kUnseenInterval, 15ms},
        {"still unseen: still", false, true, 100ms, false, false, LivePacing::kStillInterval, 15ms},
        {"input on a still screen: moving, on a clock started anew", true, true, 1000ms, true, true,
         LivePacing::kMovingInterval, 0ms},
        {"input on a moving screen: the clock stays", false, true, 10ms, true, true,
         LivePacing::kMovingInterval, 15ms},
        {"a still screen stays still without input", true, true, 1000ms, false, true,
         LivePacing::kStillInterval, 15ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LivePacing pacing;
        const auto start = Pacer::Clock::time_point{} + 1h;
        pacing.Start(0, start);
        const auto change = start + 1s, now = change + c.sinceChange;
        if (c.still) {
            // A call 500 ms after the start, at the turn due then (333,333), with a frame shown
            // and no change noted. It keeps to the schedule, so only the later input can start the
            // clock anew.
            pacing.After((change - 500ms - start) / 1500ns, change - 500ms, false, true, true);
            // Without this the input case could pass on a screen that had never been still.
            ASSERT_EQ(pacing.Interval(), LivePacing::kStillInterval);
        }
        pacing.NoteScreen(true, change);
        // The program runs 10,000 turns (15 ms) ahead of the clock at `now`.
        const std::uint64_t turn = (now - start) / 1500ns + 10'000;
        // The division above drops part of a turn, so the wait can fall just short of 15 ms. At 2
        // s after the start, 1,333,333 whole turns leave 500 ns over and the wait is 14.9995 ms;
        // rounding absorbs that.
        EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(
                      pacing.After(turn, now, c.input, c.frameShown, c.visible)),
                  c.wait);
        EXPECT_EQ(pacing.Interval(), c.interval);
    }
}

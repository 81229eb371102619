// Pacing: every turn gets the same share of real time.
#include "console/Pacer.h"

#include <gtest/gtest.h>

namespace {

using console::Pacer;
using namespace std::chrono_literals;

TEST(Pacer, WaitsUntilTheTurnIsDueAndNeverRushes) {
    Pacer pacer(1500ns);
    const auto start = Pacer::Clock::time_point{} + 1s;
    pacer.Start(100, start);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start), 15ms);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start + 5ms), 10ms);
    EXPECT_EQ(pacer.WaitAt(100 + 10'000, start + 20ms), 0ns) << "behind: no wait";
    EXPECT_EQ(pacer.WaitAt(100 + 20'000, start + 20ms), 10ms) << "a small lag is made up";
}

TEST(Pacer, StartsAnewWhenFarBehind) {
    Pacer pacer(1500ns);
    const auto start = Pacer::Clock::time_point{} + 1s;
    pacer.Start(0, start);
    EXPECT_EQ(pacer.WaitAt(1000, start + 2s), 0ns);
    // The clock now runs from turn 1000 at start + 2 s, so the backlog is not rushed.
    EXPECT_EQ(pacer.WaitAt(11'000, start + 2s), 15ms);
}

}  // namespace

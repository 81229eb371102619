// The end prompt: its answers, keys typed before it, its colours by the road
// taken, and restarts that start afresh and leave nothing behind.
#include <gtest/gtest.h>

#include <malloc.h>

#include <vector>

#include "SimulationHarness.h"
#include "console/Frame.h"

namespace {

using namespace testing_support;
using console::Operation;

class EndPrompt : public SimulationTest {
  protected:
    int Passes() const { return con.OperationCount(Operation::ClearScreen); }
};

TEST_F(EndPrompt, OnlyTheHalfWidthOneAndNineAnswer) {
    WhenIdle({kReturn});
    for (const char* key : {"\x82\x50", "\x82\x58", "Y", "N", "y", "\r", "\x1c", "2", " "})
        con.WhenIdle(Key(key));
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(Passes(), 1) << "no restart";
    EXPECT_EQ(s().KeyText, "") << "every key was read and ignored";
}

TEST_F(EndPrompt, OneEndsTheProgram) {
    WhenIdle({kReturn, Key("1")});
    EXPECT_EQ(RunProgram(), Outcome::Ended);
}

TEST_F(EndPrompt, NineStartsAFreshPass) {
    WhenIdle({kRight, kUp, PF(7), PF(8), PF(9), kReturn, Key("9")});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(Passes(), 2);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Text(50, 16, 30), std::string(30, ' ')) << "no times";
    EXPECT_EQ(s().YOKO, 1);
    EXPECT_EQ(s().TATE, 1);
    EXPECT_EQ(Text(56, 10, 4), Sjis("速い"));
    EXPECT_EQ(Text(56, 11, 4), Sjis("あり"));
    EXPECT_EQ(Text(56, 12, 4), Sjis("あり"));
    for (int key = 7; key <= 10; ++key) EXPECT_TRUE(con.GetTraps().Enabled(key));
    EXPECT_EQ(con.OperationCount(Operation::SetCoordinates), 1) << "the coordinates are set once";
}

// Keys typed while the ball runs, when nothing reads the keyboard, are read
// by the prompt first.
TEST_F(EndPrompt, KeysTypedDuringTheRunAreReadFirst) {
    con.WhenIdle(kReturn);
    con.AtOperation(Operation::Circle, 3, Key("x"));
    con.AtOperation(Operation::Circle, 5, Key("9"));
    int readsAtPrompt = 0;
    con.SetObserver([&](Operation op) {
        if (op == Operation::ReadKey && PromptShown()) ++readsAtPrompt;
    });
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(Passes(), 2) << "the 9 restarted without a key pressed at the prompt";
    EXPECT_EQ(readsAtPrompt, 2) << "x, then 9";
}

TEST_F(EndPrompt, OneTypedDuringTheRunEndsAtThePrompt) {
    con.WhenIdle(kReturn);
    con.AtOperation(Operation::Circle, 2, Key("1"));
    EXPECT_EQ(RunProgram(), Outcome::Ended);
    EXPECT_TRUE(PromptShown());
}

TEST_F(EndPrompt, PromptAndEndTimeStandInTheirCells) {
    con.SetTimeOfDay("10:20:30");
    WhenIdle({kReturn});
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(Text(65, 16, 8), "10:20:30");
    EXPECT_EQ(Text(50, 16, 8), "10:20:30");
    EXPECT_EQ(Text(0, 21, 45), std::string(45, ' '));
    EXPECT_TRUE(PromptShown());
    for (int key = 7; key <= 10; ++key) EXPECT_FALSE(con.GetTraps().Enabled(key));
}

// The screen at every start of a pass, composed as the user sees it.
TEST_F(EndPrompt, TwentyRestartsGiveTwentyIdenticalStartScreens) {
    std::vector<std::vector<std::uint32_t>> screens;
    int lastPass = 0;
    con.SetIdleObserver([&] {
        if (Passes() == lastPass) return;
        lastPass = Passes();
        std::vector<std::uint32_t> frame(console::Canvas::kWidth * console::Canvas::kHeight);
        console::ComposeFrame(con.GetCanvas(), con.GetText(), frame.data(),
                              console::Canvas::kWidth);
        screens.push_back(std::move(frame));
    });
    for (int pass = 0; pass < 20; ++pass) {
        // Each pass resizes and toggles, some run the ball, then restart.
        WhenIdle({kRight, kUp, PF(8), PF(7), PF(9)});
        if (pass % 2)
            con.WhenIdle(kReturn);
        else
            con.WhenIdle(PF(10));
        con.WhenIdle(Key("9"));
    }
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ASSERT_EQ(screens.size(), 21u);
    for (std::size_t i = 1; i < screens.size(); ++i)
        EXPECT_TRUE(screens[i] == screens[0]) << "pass " << i;
}

// The bytes the C library's heap has handed out; 0 where it cannot tell
// (Windows' C runtime), so that only the depth is compared there.
std::size_t HeapInUse() {
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Each restart unwinds to the outermost level: the program waits at the same
// depth of calls and holds no more memory after ten thousand restarts than after one.
TEST_F(EndPrompt, RestartsAccumulateNothing) {
    constexpr int kRestarts = 10000;
    std::vector<std::uintptr_t> depth;
    std::vector<std::size_t> memory;
    depth.reserve(kRestarts + 2);  // so that the record itself takes no more memory as it goes
    memory.reserve(kRestarts + 2);
    int lastPass = 0;
    con.SetIdleObserver([&] {
        if (Passes() != lastPass) {
            lastPass = Passes();
            depth.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
            memory.push_back(HeapInUse());
            if (lastPass <= kRestarts) con.WhenIdle(PF(10));
        } else if (PromptShown()) {
            con.WhenIdle(Key("9"));
        }
    });
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    ASSERT_EQ(depth.size(), kRestarts + 1u);
    EXPECT_EQ(depth.back(), depth[1]);
    EXPECT_LE(memory.back(), memory[1] + 1024);
}

}  // namespace

// A seeded storm of keys and function-key presses over a thousand passes: no
// crash, no hang, the program's invariants hold at every operation, the screen
// (the table) agrees with the state whenever the program waits, and the end prompt can
// still be reached and answered.
#include <gtest/gtest.h>

#include <random>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;
using console::Operation;

class KeyStorm : public SimulationTest {
  protected:
    HeadlessConsole::Input RandomKey(bool atPrompt) {
        static const char* const kTyped[] = {"a", "Z", "0", "2", "8", " ", "\x1b", "Y", "N", "y"};
        switch (std::uniform_int_distribution<int>(0, atPrompt ? 9 : 7)(rng)) {
            case 0:
                return kRight;
            case 1:
                return kUp;
            case 2:
                return std::bernoulli_distribution(0.5)(rng) ? kLeft : kDown;
            case 3:
                return Key(kTyped[std::uniform_int_distribution<int>(0, 9)(rng)]);
            case 4:
                return Key(std::bernoulli_distribution(0.5)(rng) ? "\x82\x50"
                                                                 : "\x82\x58");  // full-width 1, 9
            case 5:
                return RandomBytes();
            case 6:
                return PF(std::uniform_int_distribution<int>(7, 10)(rng));
            case 7:
                return std::bernoulli_distribution(0.2)(rng) ? kReturn : kRight;
            default:
                return Key("9");
        }
    }
    // Byte strings that are no code page 932 text: stray lead bytes, bad trail
    // bytes, bytes that are no character at all.
    HeadlessConsole::Input RandomBytes() {
        std::string bytes;
        int length = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int i = 0; i < length; ++i) {
            bytes += static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xFF)(rng));
        }
        return Key(bytes);
    }

    void CheckInvariants(Operation op) {
        const auto& st = s();
        for (float flag : {st.SP, st.HO, st.KISEKI}) ASSERT_TRUE(flag == 0 || flag == 1) << flag;
        const bool prompt = Text(45, 21, 2) == "\x8f\x49";  // 終
        if (op == Operation::ReadKey && !prompt) {
            ASSERT_EQ(st.EX, st.SX + 30 * st.YOKO);
            ASSERT_EQ(st.EY, st.SY - 30 * st.TATE);
            ASSERT_TRUE(st.YOKO >= 1 && st.YOKO <= 9 && st.TATE >= 1 && st.TATE <= 9);
        }
        if (op == Operation::Circle && !prompt && RunStarted()) {
            ASSERT_TRUE(st.X >= st.SX && st.X <= st.EX && st.Y >= st.EY && st.Y <= st.SY)
                << st.X << "," << st.Y;
            ASSERT_TRUE(st.JYOU >= 1 && st.JYOU <= 4) << st.JYOU;
            ASSERT_EQ(static_cast<int>(st.X - st.SX) % 3, 0);
            ASSERT_EQ(static_cast<int>(st.SY - st.Y) % 3, 0);
        }
        ASSERT_LT(con.Turn() - passStart, kMaxTurnsPerPass) << "a pass that does not end";
    }

    // While the program waits for a key, the screen agrees with the state.
    void CheckScreen() {
        const auto& st = s();
        const bool prompt = Text(45, 21, 2) == "\x8f\x49";  // 終
        // At the prompt the start screen may stand half drawn (PF10 came during it).
        // The panel is left out: a toggle that lands inside another print may
        // leave its value elsewhere, as the shared cursor has it.
        if (prompt) return;
        // The table on the screen is the table of the state: its outer outline's corners.
        ASSERT_EQ(Pixel(static_cast<int>(st.EX) + 5, static_cast<int>(st.EY) - 5), 9);
        ASSERT_EQ(Pixel(static_cast<int>(st.SX) - 5, static_cast<int>(st.SY) + 5), 9);
        ASSERT_NE(Pixel(static_cast<int>(st.EX) + 6, static_cast<int>(st.EY) - 6), 9);
    }

    // The longest pass the storm allows: a slow run of the largest table takes 14.4 million turns.
    static constexpr std::uint64_t kMaxTurnsPerPass = 20'000'000;
    std::mt19937 rng{20261222};
    std::uint64_t passStart = 0;
};

TEST_F(KeyStorm, AThousandPassesKeepTheInvariants) {
    constexpr int kPasses = 1000;
    int lastPass = 0, runs = 0;
    bool runScheduled = false;
    con.SetObserver([&](Operation op) {
        if (HasFatalFailure()) return;
        if (op == Operation::ClearScreen) {
            passStart = con.Turn();
            runScheduled = false;
        }
        CheckInvariants(op);
        // Presses at random checkpoints of the run: toggles, and most runs cut short by PF10.
        if (op == Operation::Circle && RunStarted() && !runScheduled) {
            runScheduled = true;
            ++runs;
            for (int i = 0; i < 3; ++i)
                con.AtTurn(
                    con.Turn() + std::uniform_int_distribution<std::uint64_t>(1, 400'000)(rng),
                    PF(std::uniform_int_distribution<int>(7, 9)(rng)));
            if (std::bernoulli_distribution(0.8)(rng))
                con.AtTurn(
                    con.Turn() + std::uniform_int_distribution<std::uint64_t>(1, 2'000'000)(rng),
                    PF(10));
        }
    });
    bool askedToEnd = false;
    con.SetIdleObserver([&] {
        if (!HasFatalFailure()) CheckScreen();
        lastPass = con.OperationCount(Operation::ClearScreen);
        if (lastPass > kPasses) {
            // After the storm, PF10 still leads to the prompt (if it is not up
            // already) and 1 still ends the program.
            if (!askedToEnd) WhenIdle({PF(10), Key("1")});
            askedToEnd = true;
            return;
        }
        const bool prompt = Text(45, 21, 2) == "\x8f\x49";
        int inputs = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int i = 0; i < inputs; ++i) con.WhenIdle(RandomKey(prompt));
    });
    // A hang with no operation at all would escape the checks above: stop it by count.
    con.SetTurnLimit(4'000'000'000);
    ASSERT_EQ(RunProgram(), Outcome::Ended) << "the prompt answered 1 after the storm";
    EXPECT_TRUE(PromptShown());
    EXPECT_GT(lastPass, kPasses);
    EXPECT_GT(runs, kPasses / 10) << "the storm should reach the ball run often";
    EXPECT_GT(con.BeepTurns().size(), static_cast<std::size_t>(kPasses / 10)) << "and some corners";
}

}  // namespace

// Function-key traps serviced at checkpoints: enabled and disabled keys, presses
// held while a handler runs, their order, and handlers that leave by unwinding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/backends/HeadlessConsole.h"

namespace {

using console::Console;
using console::HeadlessConsole;
using console::TrapMode;

// Drives key traps with a scripted clock: AtTurn sets the turn at which a function key is pressed,
// and repeated TrapCheckpoint calls inside Run move the turns on and let handlers run. The
// handlers from BindAll record their key and turn in the fixture, and the tests compare these logs
// with the order of the presses. Unwind is what a handler throws to leave early. The last test
// covers plain key reads and number texts instead.
struct Unwind {};

class TrapsTest : public ::testing::Test {
  protected:
    // Binds keys 7 to 10 to handlers that log their key and the turn they ran at.
    void BindAll(Console& c) {
        for (int key = 7; key <= 10; ++key) {
            c.BindKey(key, [this, key, &c] {
                log.push_back(key);
                turns.push_back(c.Turn());
                // Lets turns pass inside the handler, so that a press can arrive while it is still
                // running.
                for (int i = 0; i < 5; ++i) c.TrapCheckpoint();
                // Thrown after logging, so a handler that unwinds still appears in the log.
                if (key == unwindingKey) throw Unwind{};
            });
            c.SetKeyTrap(key, TrapMode::On);
        }
    }
    void Checkpoints(Console& c, int n) {
        for (int i = 0; i < n; ++i) c.TrapCheckpoint();
    }

    HeadlessConsole con;
    std::vector<int> log;
    std::vector<std::uint64_t> turns;
    // 0 matches none of the bound keys, so no handler throws unless a test sets this.
    int unwindingKey = 0;
};

TEST_F(TrapsTest, EnabledKeyRunsAtTheNextCheckpoint) {
    con.Run([&](Console& c) {
        BindAll(c);
        std::uint64_t pressTurn = c.Turn();
        con.AtTurn(pressTurn + 10, console::Input::FunctionKey(8));
        Checkpoints(c, 20);
        // Guards the index below; on failure it leaves only this lambda, not the test body.
        ASSERT_EQ(log, std::vector<int>{8});
        EXPECT_EQ(turns[0], pressTurn + 10);
    });
}

TEST_F(TrapsTest, DisabledOrUnboundKeyDoesNothing) {
    con.Run([&](Console& c) {
        BindAll(c);
        c.SetKeyTrap(9, TrapMode::Off);
        con.AtTurn(c.Turn() + 2, console::Input::FunctionKey(9));
        con.AtTurn(c.Turn() + 3, console::Input::FunctionKey(3));
        // Passes both presses while key 9 is off; the ten checkpoints after it is switched on
        // again would run its handler if the press had been kept.
        Checkpoints(c, 10);
        c.SetKeyTrap(9, TrapMode::On);
        Checkpoints(c, 10);
    });
    EXPECT_TRUE(log.empty()) << "a press made while disabled is not kept for later";
}

TEST_F(TrapsTest, PressesDuringAHandlerAreHeldAndServicedInOrder) {
    con.Run([&](Console& c) {
        BindAll(c);
        std::uint64_t t = c.Turn();
        // The handler of 10 starts at t + 1 and its five checkpoints last until t + 6, so the
        // presses at t + 3 and t + 4 both fall inside it.
        con.AtTurn(t + 1, console::Input::FunctionKey(10));
        con.AtTurn(t + 3, console::Input::FunctionKey(7));  // during 10's handler
        con.AtTurn(t + 4, console::Input::FunctionKey(9));
        Checkpoints(c, 40);
        EXPECT_FALSE(c.GetTraps().Running());
    });
    EXPECT_EQ(log, (std::vector<int>{10, 7, 9}));
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_GT(turns[1], turns[0] + 5) << "7 ran only after 10 had returned";
    EXPECT_GT(turns[2], turns[1] + 5);
}

TEST_F(TrapsTest, HandlerLeavingByUnwindingLeavesTheTrapsConsistent) {
    unwindingKey = 10;
    con.Run([&](Console& c) {
        BindAll(c);
        con.AtTurn(c.Turn() + 1, console::Input::FunctionKey(10));
        con.AtTurn(c.Turn() + 2, console::Input::FunctionKey(7));  // held during 10
        try {
            Checkpoints(c, 20);
            ADD_FAILURE() << "the handler's exception should unwind through the checkpoint";
        } catch (const Unwind&) {}
        // A handler left by an exception must not count as running still, or later presses would
        // be held for good.
        EXPECT_FALSE(c.GetTraps().Running());
        // Key 7, pressed during the handler that threw, is still waiting and runs here.
        Checkpoints(c, 20);
        // A handler can run again afterwards.
        con.AtTurn(c.Turn() + 1, console::Input::FunctionKey(8));
        Checkpoints(c, 20);
    });
    EXPECT_EQ(log, (std::vector<int>{10, 7, 8}));
}

TEST(Keys, ReadKeyNeverWaitsAndKeepsOrder) {
    HeadlessConsole con;
    con.TypeAhead(console::Input::Key("a"));
    con.TypeAhead(console::Input::Key("\x82\x50"));
    con.TypeAhead(console::Input::Key(console::keys::kUp));
    std::vector<std::string> read;
    con.Run([&](Console& c) {
        // One read more than there are keys: the fourth gives an empty string instead of waiting.
        // The two bytes of a full-width character come back as one key.
        for (int i = 0; i < 4; ++i) read.push_back(c.ReadKey());
    });
    EXPECT_EQ(read, (std::vector<std::string>{"a", "\x82\x50", "\x1e", ""}));
    EXPECT_EQ(Console::CodeOf("\x1e"), 30);
    // A number that is not negative has a blank where the minus sign would stand.
    EXPECT_EQ(Console::DecimalText(1), " 1");
    EXPECT_EQ(Console::DecimalText(9), " 9");
    EXPECT_EQ(Console::DecimalText(-3), "-3");
}

}  // namespace

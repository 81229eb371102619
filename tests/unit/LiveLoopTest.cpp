// The live loop that the window, Windows and the page share, on a clock of
// the test's own: the program's turns cost a nanosecond each, a wait passes
// at once, and input comes at the times given. What it must keep: every key
// taken after a still screen, every step and beep on time.
#include "console/LiveConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/LivePacing.h"
#include "console/Narrator.h"
#include "simulation/Simulation.h"

namespace {

using console::Input;
using console::LiveConsole;
using namespace std::chrono_literals;
using Duration = std::chrono::nanoseconds;

class ClockedConsole : public LiveConsole {
  public:
    // Given once the clock reaches `at`.
    void At(Duration at, const Input& input) { inputs_.emplace(at, input); }
    // The program is closed at this time.
    void CloseAt(Duration at) { closeAt_ = at; }
    Duration Elapsed() const { return slept_ + Turn() * 1ns; }

    std::vector<Duration> presents, beeps;
    std::vector<std::string> heard;  // what the narrator said, as the backend was told
    bool shownLater = false;         // frames reach the screen only later, as on a page

  protected:
    void Speak(const std::string& said, const std::string&, const std::string&) override {
        heard.push_back(said);
    }
    bool FrameShownLater() const override { return shownLater; }
    Clock::time_point Now() const override { return Clock::time_point{} + 1h + Elapsed(); }
    void TakeInput() override {
        while (!inputs_.empty() && inputs_.begin()->first <= Elapsed()) {
            Arrive(inputs_.begin()->second);
            inputs_.erase(inputs_.begin());
        }
        if (Elapsed() >= closeAt_) throw console::ProgramEnd{};
    }
    void ShowFrame(const std::uint32_t*, console::RowSpan, bool) override {
        presents.push_back(Elapsed());
    }
    // As a window's event queue: input ends the wait.
    bool Wait(Duration wait, bool) override {
        if (wait <= 0ns) return false;
        const Duration until = Elapsed() + wait;
        const Duration next = inputs_.empty() ? until : inputs_.begin()->first;
        if (next < until) {
            slept_ += std::max(0ns, next - Elapsed());
            return true;
        }
        slept_ += wait;
        return false;
    }
    void PlayBeep() override { beeps.push_back(Elapsed()); }
    std::string CurrentTimeOfDay() const override { return "12:00:00"; }

  private:
    std::multimap<Duration, Input> inputs_;
    Duration slept_{0};
    Duration closeAt_ = 1h;
};

struct ClockedProgram {
    ClockedConsole con;
    simulation::Simulation sim{con};

    void Run() {
        con.Run([this](console::Console&) { sim.Entry(); });
    }
    // Keys from `at` on, `apart` apart; the time after the last.
    Duration Keys(Duration at, Duration apart, const std::string& key, int count) {
        for (int i = 0; i < count; ++i) con.At(at + i * apart, Input::Key(key));
        return at + count * apart;
    }
};

// Says which key the program has read, once for each.
class KeyNarrator : public console::Narrator {
  public:
    bool Update(const console::Console& con) override {
        ++updates;
        said_.clear();
        if (con.KeysRead() == seen_) return false;
        seen_ = con.KeysRead();
        said_ = "key " + std::to_string(seen_);
        return true;
    }
    const std::string& Said() const override { return said_; }
    const std::string& Description() const override { return said_; }
    const std::string& Path() const override { return said_; }
    int updates = 0;

  private:
    std::uint64_t seen_ = 0;
    std::string said_;
};

// The largest gap between presents in [from, to), from `from` to the first and
// from the last to `to` included.
Duration LargestGap(const std::vector<Duration>& presents, Duration from, Duration to) {
    Duration last = from, largest{0};
    for (Duration at : presents) {
        if (at < from || at >= to) continue;
        largest = std::max(largest, at - last);
        last = at;
    }
    return std::max(largest, to - last);
}

TEST(LiveLoop, TakesEveryKeyAfterAStillScreen) {
    // 0 ms: gathered by the platform at once, as a page does while the program runs.
    for (Duration apart : {0ms, 1ms, 10ms, 20ms, 35ms, 40ms, 120ms}) {
        SCOPED_TRACE(testing::Message() << "keys " << apart.count() / 1e6 << " ms apart");
        ClockedProgram p;
        const Duration done = p.Keys(1s, apart, console::keys::kRight, 6);
        p.Keys(done + 1s, apart, console::keys::kUp, 4);
        p.con.CloseAt(done + 3s);
        p.Run();
        EXPECT_EQ(p.sim.State().YOKO, 7);
        EXPECT_EQ(p.sim.State().TATE, 5);
    }
}

TEST(LiveLoop, ARunStartedAfterAPauseStepsOnTimeFromItsFirstStep) {
    constexpr Duration kStep = 15ms;
    ClockedProgram p;
    Duration at = p.Keys(500ms, 100ms, console::keys::kRight, 8);
    at = p.Keys(at, 100ms, console::keys::kUp, 7);
    const Duration start = at + 2s;
    p.con.At(start, Input::Key(console::keys::kReturn));
    p.con.CloseAt(start + 2s);
    p.Run();
    EXPECT_LE(LargestGap(p.con.presents, start, start + 1500ms), kStep * 3 / 2);
}

TEST(LiveLoop, BouncesOfATallNarrowTableBeepOnTheirStep) {
    struct Case {
        const char* what;
        bool slow;
        Duration step;
    };
    for (const Case& c : {Case{"fast", false, 15ms}, Case{"slow", true, 30ms}}) {
        SCOPED_TRACE(c.what);
        ClockedProgram p;
        Duration at = p.Keys(300ms, 100ms, console::keys::kUp, 8);
        if (c.slow) p.con.At(at, Input::FunctionKey(7));
        const Duration start = at + 1500ms;
        p.con.At(start, Input::Key(console::keys::kReturn));
        p.con.CloseAt(start + 4s);
        p.Run();
        // The right wall beeps twice at once, and the corner twice a moment apart.
        std::vector<Duration> bounces;
        for (Duration beep : p.con.beeps)
            if (bounces.empty() || beep - bounces.back() > 5ms) bounces.push_back(beep);
        ASSERT_EQ(bounces.size(), 9u) << "eight bounces, then the corner";
        const auto near = [&](Duration seen, int steps) {
            const double expected = static_cast<double>((steps * c.step).count());
            return std::abs(static_cast<double>(seen.count()) - expected) <= 0.02 * expected;
        };
        EXPECT_TRUE(near(bounces[0] - start, 9)) << "the first bounce after nine steps";
        for (std::size_t i = 1; i < bounces.size(); ++i)
            EXPECT_TRUE(near(bounces[i] - bounces[i - 1], 10))
                << "between bounces " << i - 1 << " and " << i << ": "
                << (bounces[i] - bounces[i - 1]).count() / 1e6 << " ms";
    }
}

// The loop asks its narrator after every present it shows and hands on what
// is new; a backend whose frames reach the screen later is told nothing
// until it says they have.
TEST(LiveLoop, TellsTheBackendWhatItsNarratorSaysOfEachShownFrame) {
    for (bool later : {false, true}) {
        SCOPED_TRACE(later ? "shown later" : "shown at once");
        ClockedProgram p;
        auto narrator = std::make_unique<KeyNarrator>();
        KeyNarrator& told = *narrator;
        p.con.SetNarrator(std::move(narrator));
        p.con.shownLater = later;
        p.Keys(500ms, 200ms, console::keys::kRight, 3);
        p.con.CloseAt(2s);
        p.Run();
        if (later) {
            EXPECT_EQ(told.updates, 0);
            EXPECT_TRUE(p.con.heard.empty());
        } else {
            EXPECT_EQ(told.updates, static_cast<int>(p.con.presents.size()));
            EXPECT_EQ(p.con.heard, (std::vector<std::string>{"key 1", "key 2", "key 3"}));
        }
    }
}

}  // namespace

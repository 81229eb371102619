// The real window under Xvfb: it opens with the canvas shown at twice its size,
// turns keyboard and mouse events into keys and presses, and ends on a close request.
#include "console/backends/SdlConsole.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "console/Palette.h"
#include "console/probe/LiveProbe.h"
#include "console/probe/OperationProbe.h"
#include "console/probe/SdlProbe.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationProbe.h"

namespace {

using console::Console;
using console::SdlConsole;

// GoogleTest builds a new fixture for each test, so every test gets its own window, closed when
// the fixture's unique_ptr is destroyed.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened = SdlConsole::Open("test");
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference the window without checking it.
        ASSERT_TRUE(opened.console) << opened.error;
        window = std::move(opened.console);
    }
    // Presents are limited to one a display frame: poll until one has happened.
    void PresentSoon() {
        // The count is taken before polling, so only a frame presented from here on ends the loop.
        // It gives up after 100 rounds of at least 2 ms.
        int before = console::LiveProbe::FramesPresented(*window);
        for (int i = 0; i < 100 && console::LiveProbe::FramesPresented(*window) == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            window->PollAndPresent();
        }
        ASSERT_GT(console::LiveProbe::FramesPresented(*window), before);
    }
    // SDL copies the event into its queue, so the parameter may go out of scope at once.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // The event starts zeroed, so the key carries no modifiers, and only its symbol and repeat
    // flag vary.
    void PushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        Push(event);
    }

    std::unique_ptr<SdlConsole> window;
};

TEST_F(WindowTest, OpensWithTheCanvasScaledByTwo) {
    EXPECT_GE(console::LiveProbe::FramesPresented(*window), 1)
        << "a first frame is presented at once";
    // The outline touches both far corners of the canvas: unit (639, 399) covers window pixels
    // 1278 to 1279 across and 798 to 799 down.
    window->Line(0, 0, 639, 399, 15, console::LineKind::Outline);
    // A line with equal ends paints one unit. At scale 2, unit 10 covers pixels 20 and 21, and
    // pixel 22 belongs to the unpainted unit 11.
    window->Line(10, 10, 10, 10, 2, console::LineKind::Line);
    PresentSoon();
    // The mask drops the palette entry's top byte, leaving the 24 colour bits to compare.
    const std::uint32_t white = console::kPalette[15] & 0xFFFFFF;
    const std::uint32_t red = console::kPalette[2] & 0xFFFFFF;
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 0, 0), white);
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 1279, 799), white)
        << "the canvas fills the top 1280 × 800";
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 20, 20), red);
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 21, 21), red)
        << "crisp: one unit is a 2 × 2 block";
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 22, 22), 0u);
    // The canvas takes 400 × 2 = 800 rows, so row 820 is 20 pixels into what lies below it.
    EXPECT_NE(console::SdlProbe::WindowPixel(*window, 20, 820), 0u)
        << "the key bar lies under the canvas";
}

TEST_F(WindowTest, ResizedWindowKeepsAWholeScaleAndTheAspect) {
    window->Line(0, 0, 0, 0, 15, console::LineKind::Line);
    window->Line(639, 399, 639, 399, 15, console::LineKind::Line);
    // The smaller whole scale wins: 1920 / 640 gives 3, but 1000 / 420 gives 2. The picture is
    // then 1280 × 840, with margins of (1920 - 1280) / 2 = 320 and (1000 - 840) / 2 = 80.
    console::SdlProbe::Resize(*window, 1920, 1000);
    // 1920 × 1000 holds the 640 × 420 frame three times across but twice down.
    const std::uint32_t white = console::kPalette[15] & 0xFFFFFF;
    // The resize may take several polls to show. At the old size pixel (320, 80) falls on the
    // unpainted unit (160, 40), so it cannot turn white too early.
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window->PollAndPresent();
        shown = console::SdlProbe::WindowPixel(*window, 320, 80) == white;
    }
    EXPECT_TRUE(shown) << "the canvas's corner, centred at scale 2";
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 321, 81), white);
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 322, 82), 0u);
    EXPECT_EQ(console::SdlProbe::WindowPixel(*window, 320 + 1279, 80 + 799), white);
}

TEST_F(WindowTest, KeysBecomeTheirTexts) {
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_LEFT);
    PushKey(SDLK_UP);
    PushKey(SDLK_DOWN, true);  // a held key repeats into the queue
    PushKey(SDLK_RETURN);
    // Shift and Ctrl have no entry among the expected texts: the one after Return must already be
    // the typed text.
    PushKey(SDLK_LSHIFT);
    PushKey(SDLK_LCTRL);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text mixes a one-byte digit with a full-width one, which is three bytes in UTF-8 and
    // must come back as the two bytes 82 50 of code page 932.
    std::strcpy(text.text.text, "9１");
    Push(text);
    // The program is given one a periodic call, in order.
    const std::string expected[] = {"\x1c", "\x1d", "\x1e", "\x1f", "\r", "9\x82\x50", ""};
    // Each round polls once and then reads until the queue is empty, so two events delivered by
    // one poll would run together and fail. The last, empty entry shows that nothing is left over.
    for (const std::string& key : expected) {
        window->PollAndPresent();
        std::string given;
        for (std::string read = window->ReadKey(); !read.empty(); read = window->ReadKey())
            given += read;
        EXPECT_EQ(given, key);
    }
}

TEST_F(WindowTest, FunctionKeysAndLabelClicksArePresses) {
    int ran = 0;
    window->BindKey(8, [&] { ++ran; });
    window->SetKeyTrap(8, console::TrapMode::On);
    PushKey(SDLK_F8);
    PushKey(SDLK_F8, true);  // held: one press
    window->PollAndPresent();
    // More checkpoints than presses are made, so a second press wrongly taken from the repeat
    // would have its chance to run and be counted.
    for (int i = 0; i < 3; ++i) window->TrapCheckpoint();
    EXPECT_EQ(ran, 1);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Labels are 128 pixels wide here and count from 0, so the eighth spans 896 to 1023 and the
    // click lands at 936.
    click.button.x = 7 * 128 + 40;  // the eighth label, at scale 2
    click.button.y = 800 + 20;
    Push(click);
    window->PollAndPresent();
    for (int i = 0; i < 3; ++i) window->TrapCheckpoint();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(window->PendingKeys(), 0u) << "function keys add nothing to the key queue";
}

TEST_F(WindowTest, RunEndsCleanlyOnACloseRequest) {
    int status = window->Run([&](Console& con) {
        console::SdlProbe::RequestClose();
        // The loop has no exit of its own: Run can return only if a checkpoint leaves the lambda,
        // and a missed request would hang the test.
        for (;;) con.TrapCheckpoint();
    });
    EXPECT_EQ(status, 0);
}

// Two beeps in a row, recorded by SDL's disk audio driver: two tones of about
// 50 ms at about 2 kHz, with silence between them.
TEST(WindowBeep, TwoBeepsAreHeardAsTwo) {
    const std::string file = ::testing::TempDir() + "tamatsuki-beeps.raw";
    // Both variables must be set before the console opens, since SDL reads them when it sets up
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        auto opened = SdlConsole::Open("beep");
        ASSERT_TRUE(opened.console) << opened.error;
        std::string warning;
        opened.console->OnWarning([&](const std::string& sentence) { warning = sentence; });
        ASSERT_TRUE(warning.empty()) << warning;
        opened.console->Beep();
        opened.console->Beep();
        for (int i = 0; i < 40; ++i) {  // the disk driver writes in real time
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            opened.console->PollAndPresent();
        }
    }
    // The environment outlasts this test, so later consoles in the same process would otherwise
    // still use the disk driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_TRUE(in);
    // Room for one second at 48 kHz; the resize then cuts the vector to the samples actually read.
    std::vector<std::int16_t> samples(48000);
    samples.resize(std::fread(samples.data(), sizeof(std::int16_t), samples.size(), in));
    std::fclose(in);
    // Runs of sound: samples within 1 ms of a loud one.
    struct Run {
        // Both are sample indices, and end is the last loud sample itself, not one past it.
        std::size_t start, end;
        int crossings;
    };
    std::vector<Run> runs;
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < 1000) continue;
        // A 2 kHz wave has a period of 24 samples, so its quiet moments near zero are far shorter
        // than 48 samples and do not split a tone.
        if (runs.empty() || i - lastLoud > 48) runs.push_back({i, i, 0});
        runs.back().end = i;
        lastLoud = i;
    }
    // Each sign change between neighbours counts as one crossing, two to a cycle. A 50 ms tone at
    // 2 kHz has about 200, and 200 / 2 / 0.05 gives 2000 Hz.
    for (Run& run : runs)
        for (std::size_t i = run.start + 1; i <= run.end; ++i)
            run.crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    ASSERT_EQ(runs.size(), 2u);
    for (const Run& run : runs) {
        const double seconds = (run.end - run.start) / 48000.0;
        EXPECT_NEAR(seconds, 0.05, 0.01);
        EXPECT_NEAR(run.crossings / 2 / seconds, 2000, 200) << "Hz";
    }
    EXPECT_GT(runs[1].start - runs[0].end, 48u * 20) << "at least 20 ms of silence between them";
}

struct CloseCase {
    const char* name;
    // Whether to ask for the close at this operation; keys are pushed as the keyboard would.
    std::function<bool(const simulation::Simulation&, console::Operation, int& count)> closeAt;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// object's bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

using Phase = simulation::Simulation::Phase;

class WindowClosed : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

// The close button ends the program at once wherever it is, with status 0.
TEST_P(WindowClosed, EndsTheProgramCleanly) {
    int count = 0;
    bool asked = false;
    simulation::Simulation sim(*window);
    const console::OperationWatch watch(*window, [&](console::Operation op) {
        // Testing asked first means the close is requested once, and closeAt is not called again
        // afterwards.
        if (!asked && GetParam().closeAt(sim, op, count)) {
            asked = true;
            console::SdlProbe::RequestClose();
        }
    });
    int status = window->Run([&](Console&) { sim.Entry(); });
    EXPECT_EQ(status, 0);
    // Without this check, a run that ended by itself with status 0 would pass without any close
    // having been requested.
    EXPECT_TRUE(asked);
}

// Only ReadKey operations are counted, and only the first pushes Return; count keeps rising, so no
// second Return follows.
void PushReturnOnce(console::Operation op, int& count) {
    if (op == console::Operation::ReadKey && ++count == 1) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_RETURN;
        SDL_PushEvent(&event);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, WindowClosed,
    ::testing::Values(
        CloseCase{"WhileTheSizingLoopWaits",
                  [](const simulation::Simulation&, console::Operation op, int& count) {
                      // No key is pushed in this case, so the thousandth read finds the loop still
                      // waiting for one.
                      return op == console::Operation::ReadKey && ++count == 1000;
                  }},
        CloseCase{"DuringADelayOfTheRun",
                  [](const simulation::Simulation& sim, console::Operation op, int& count) {
                      PushReturnOnce(op, count);
                      // Asked at a disk; the window sees it in the delay that
                      // follows.
                      return op == console::Operation::Circle &&
                             simulation::SimulationProbe::CurrentPhase(sim) == Phase::BallRun;
                  }},
        CloseCase{"AtTheEndPrompt",
                  [](const simulation::Simulation& sim, console::Operation op, int& count) {
                      // This runs at every operation, before the phase is tested. Its single
                      // Return is spent early, so nothing it pushes answers the end prompt.
                      PushReturnOnce(op, count);
                      return op == console::Operation::ReadKey &&
                             simulation::SimulationProbe::CurrentPhase(sim) == Phase::EndPrompt;
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

// After a still screen, keys pressed in quick succession, or a held key's
// auto-repeat, are each taken: the table grows by every one of them.
TEST(WindowKeys, EveryKeyAfterAStillScreenCounts) {
    struct Case {
        const char* what;
        std::chrono::milliseconds apart;
        bool repeat;
    };
    for (const Case& c : {Case{"pressed 10 ms apart", std::chrono::milliseconds(10), false},
                          Case{"held, repeating", std::chrono::milliseconds(33), true}}) {
        SCOPED_TRACE(c.what);
        auto opened = SdlConsole::Open("keys");
        ASSERT_TRUE(opened.console) << opened.error;
        SdlConsole& window = *opened.console;
        simulation::Simulation sim(window);
        // Run occupies the main thread, so the keys come from a second one; SDL allows events to
        // be pushed from any thread.
        std::thread keyboard([&] {
            const auto key = [](SDL_Keycode code, bool repeat) {
                SDL_Event event{};
                event.type = SDL_KEYDOWN;
                event.key.keysym.sym = code;
                event.key.repeat = repeat;
                SDL_PushEvent(&event);
            };
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            for (int i = 0; i < 6; ++i) {
                // Only the first press of a held key is not a repeat, as on a real keyboard.
                key(SDLK_RIGHT, c.repeat && i > 0);
                std::this_thread::sleep_for(c.apart);
            }
            // The pause leaves time for the last key to be taken before the close ends the run.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            console::SdlProbe::RequestClose();
        });
        // A fatal assertion here would return with the thread still joinable, which terminates the
        // process, so the status is checked with EXPECT.
        EXPECT_EQ(window.Run([&](Console&) { sim.Entry(); }), 0);
        keyboard.join();
        // Six presses must end at 7, so a single lost key shows as 6 or less.
        EXPECT_EQ(sim.State().YOKO, 7);
    }
}

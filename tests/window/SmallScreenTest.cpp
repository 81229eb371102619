// The window on a 1366 × 768 laptop screen with a window manager (openbox):
// it opens whole on the screen, goes fullscreen and back with the program's
// keys still working, and survives being squeezed to nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "console/FrameLayout.h"
#include "console/Palette.h"
#include "console/backends/SdlConsole.h"
#include "console/probe/OperationProbe.h"
#include "console/probe/SdlProbe.h"
#include "simulation/Simulation.h"

namespace {

using console::Console;
using console::Operation;
using console::SdlConsole;

// Only a key-down is queued, with no key-up, and the fields not set here stay zero. It takes
// effect once the window next reads its events.
void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

// A left click on the window pixel under the middle of function key's label.
void ClickKeyLabel(const console::SdlProbe::Geometry& g, int key) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    // A label is 64 frame pixels wide, so the middle of key 8 is at 7 * 64 + 32 = 480. Multiplying
    // before dividing keeps fractional scales exact to the pixel: in a picture 1170 wide that is
    // 480 * 1170 / 640 = 877, counted from frameX.
    event.button.x = g.frameX + ((key - 1) * 64 + 32) * g.frameWidth / console::kFrameWidth;
    event.button.y = g.frameY + 410 * g.frameHeight / console::kFrameHeight;
    SDL_PushEvent(&event);
}

// Each test gets a window of its own. A failed ASSERT in SetUp keeps the test body from running,
// so the bodies may use window without checking it.
class SmallScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Rect screen{};
        auto opened = SdlConsole::Open("small screen");
        ASSERT_TRUE(opened.console) << opened.error;
        window = std::move(opened.console);
        ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
        ASSERT_EQ(screen.w, 1366) << "run on a 1366 × 768 screen";
        ASSERT_EQ(screen.h, 768);
    }
    // Runs the simulation, giving step a look now and then while it waits for
    // keys, until step says it is done or 20 seconds have passed.
    void RunWhile(const std::function<bool()>& step) {
        // The observer counts key reads only and calls step on every 4096th. A false from step and
        // a passed deadline both end the run by a close request, so the caller must check its own
        // stage count to tell success from a timeout. The simulation must be made before this is
        // called.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int reads = 0;
        const console::OperationWatch watch(*window, [&](Operation op) {
            if (op != Operation::ReadKey || ++reads % 4096 != 0) return;
            if (!step() || std::chrono::steady_clock::now() > deadline)
                console::SdlProbe::RequestClose();
        });
        window->Run([&](Console&) { simulation->Entry(); });
    }
    // Half a second of polling, in which the window manager's answers can arrive and be read.
    void SettleLayout() {
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            window->PollAndPresent();
        }
    }

    // Declared before simulation so that it is destroyed after it: the simulation is built on this
    // console.
    std::unique_ptr<SdlConsole> window;
    std::unique_ptr<simulation::Simulation> simulation;
};

// The height decides the scale: 1366 has room for 2 * 640, but 768 is less than 2 * 420.
TEST_F(SmallScreen, OpensWholeOnTheScreenAtOneTimes) {
    SettleLayout();
    const auto g = console::SdlProbe::WindowGeometry(*window);
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.height, 420);
    EXPECT_EQ(g.wholeScale, 1);
    EXPECT_GT(g.borderTop, 0) << "openbox gives the window a title bar";
    EXPECT_GE(g.x - g.borderLeft, 0);
    EXPECT_GE(g.y - g.borderTop, 0) << "the title bar is on the screen";
    EXPECT_LE(g.x + g.width + g.borderRight, 1366);
    EXPECT_LE(g.y + g.height + g.borderBottom, 768);
}

// The plain Return is queued last, so reading it first shows that both keys before it were taken
// out.
TEST_F(SmallScreen, FullscreenKeysAreTheConsolesOwn) {
    PushKey(SDLK_F11);
    PushKey(SDLK_RETURN, KMOD_LALT);
    PushKey(SDLK_RETURN);
    window->PollAndPresent();
    EXPECT_EQ(window->ReadKey(), "\r") << "a plain Return still reaches the program";
    EXPECT_EQ(window->ReadKey(), "") << "F11 and Alt+Return do not";
    EXPECT_EQ(window->GetTraps().Pending(), 0u);
}

// → in the window, F11, → and a click on F8 fullscreen, Alt+Return, a click on
// F8 and ↑ in the window again: a 3 × 2 table, the grid hidden and shown.
TEST_F(SmallScreen, FullscreenAndBackKeepTheProgramAndItsKeys) {
    // Each stage pushes its input once, then the next waits until the effect shows, since window
    // changes arrive late. The geometry is read anew at each look because the click positions
    // depend on it.
    simulation = std::make_unique<simulation::Simulation>(*window);
    const auto& s = simulation->State();
    int stage = 0;
    RunWhile([&] {
        const auto g = console::SdlProbe::WindowGeometry(*window);
        switch (stage) {
            case 0:
                PushKey(SDLK_RIGHT);
                PushKey(SDLK_F11);
                ++stage;
                break;
            // The height limits the picture: 640 * 768 / 420 gives 1170, narrower than the screen.
            case 1:
                if (!console::SdlProbe::Fullscreen(*window) || g.width != 1366 ||
                    g.frameWidth != 1170)
                    break;
                EXPECT_EQ(g.wholeScale, 0) << "1366 × 768 is filled at a fraction";
                EXPECT_EQ(g.frameHeight, 768);
                ClickKeyLabel(g, 8);
                PushKey(SDLK_RIGHT);
                ++stage;
                break;
            case 2:
                // The table starts one cell wide, so 3 means that the arrow keys from before and
                // after the switch both counted.
                if (s.YOKO != 3 || s.HO != 0) break;
                PushKey(SDLK_RETURN, KMOD_RALT);
                ++stage;
                break;
            case 3:
                if (console::SdlProbe::Fullscreen(*window) || g.width != 640 || g.frameWidth != 640)
                    break;
                ClickKeyLabel(g, 8);
                PushKey(SDLK_UP);
                ++stage;
                break;
            case 4:
                if (s.TATE != 2 || s.HO != 1) break;
                // Counted before leaving, so that 5 is reached only by success and not by the
                // deadline.
                ++stage;
                return false;
        }
        return true;
    });
    EXPECT_EQ(stage, 5) << "the last stage reached";
    EXPECT_EQ(s.YOKO, 3);
    EXPECT_EQ(s.TATE, 2);
    EXPECT_EQ(s.HO, 1);
    EXPECT_EQ(s.X, 0) << "Return was never seen: the ball has not left";
}

TEST_F(SmallScreen, SqueezedToOnePixelAndBackShowsTheStartScreenAgain) {
    simulation = std::make_unique<simulation::Simulation>(*window);
    // The top byte is masked off, leaving the 24 colour bits to compare with the window's pixel.
    const std::uint32_t border = console::kPalette[9] & 0xFFFFFF;
    int stage = 0, looks = 0;
    RunWhile([&] {
        const auto g = console::SdlProbe::WindowGeometry(*window);
        switch (stage) {
            case 0:
                console::SdlProbe::Resize(*window, 1, 1);
                ++stage;
                break;
            case 1:
                // Anything up to 8 pixels a side counts as squeezed; exactly 1 × 1 is not
                // required.
                if (g.width > 8 || g.height > 8) break;
                window->PresentFrame();
                ++stage;
                break;
            case 2:
                if (++looks < 20) break;  // presents at the squeezed size a while
                console::SdlProbe::Resize(*window, 640, 420);
                ++stage;
                break;
            // The outermost border rectangle has its corner at 40 - 5, 370 + 5. The width is
            // tested first, so the pixel is not read while the window is still small.
            case 3:
                // The table's outer border, bottom-left, at 1×.
                if (g.width != 640 || console::SdlProbe::WindowPixel(*window, 35, 375) != border)
                    break;
                ++stage;
                return false;
        }
        return true;
    });
    EXPECT_EQ(stage, 4) << "the start screen came back";
}

}  // namespace

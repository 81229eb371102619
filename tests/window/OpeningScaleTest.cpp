// The window opens whole on the screen it is given, title bar included, at
// the largest whole scale at which both fit: run on screens whose size is an
// exact multiple of the frame (1280 × 840, 1920 × 1260), where a scale that
// forgot the title bar would push the key bar off the bottom.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "console/FrameLayout.h"
#include "console/backends/SdlConsole.h"
#include "console/probe/SdlProbe.h"

namespace {

TEST(OpeningScale, WindowAndTitleBarFitTheScreen) {
    auto opened = console::SdlConsole::Open("opening scale");
    ASSERT_TRUE(opened.console) << opened.error;
    auto& window = *opened.console;
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        window.PollAndPresent();
    }
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const auto g = console::SdlProbe::WindowGeometry(window);
    SCOPED_TRACE(::testing::Message()
                 << "screen " << usable.w << " x " << usable.h << ", window " << g.width << " x "
                 << g.height << " at " << g.x << ", " << g.y << ", title bar " << g.borderTop);
    ASSERT_GT(g.borderTop, 0) << "openbox gives the window a title bar";
    EXPECT_GE(g.y - g.borderTop, usable.y);
    EXPECT_LE(g.y + g.height + g.borderBottom, usable.y + usable.h);
    EXPECT_GE(g.x - g.borderLeft, usable.x);
    EXPECT_LE(g.x + g.width + g.borderRight, usable.x + usable.w);
    // And no smaller than it need be.
    const int fitting =
        console::ChooseStartPlacement({usable.x, usable.y, usable.w, usable.h},
                                      {g.borderTop, g.borderLeft, g.borderBottom, g.borderRight})
            .scale;
    EXPECT_EQ(g.wholeScale, fitting);
}

}  // namespace

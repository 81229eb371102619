// The window on a display of 16 bits a pixel, whose surface takes the frame
// through a converted copy: it is sized from the surface every time, also
// when the surface has grown before the event that says so was read.
#include <gtest/gtest.h>

#include "console/Canvas.h"
#include "console/FrameLayout.h"
#include "console/backends/SdlConsole.h"
#include "console/probe/SdlProbe.h"

namespace {

using console::SdlConsole;

TEST(WindowOnA16BitDisplay, AGrownSurfaceGetsTheFrameAtItsNewLayout) {
    auto opened = SdlConsole::Open("depth");
    ASSERT_TRUE(opened.console) << opened.error;
    SdlConsole& window = *opened.console;
    window.Line(0, 0, 0, 0, 15, console::LineKind::Line);
    window.PresentFrame();
    const console::SdlProbe::Geometry before = console::SdlProbe::WindowGeometry(window);
    ASSERT_EQ(before.wholeScale, 1) << "the 1280 × 900 screen holds the window at 1×";

    console::SdlProbe::Resize(window, 1280, 840, /*tellLayout=*/false);
    window.Line(1, 1, 1, 1, 15, console::LineKind::Line);
    window.PresentFrame();
    const console::SdlProbe::Geometry after = console::SdlProbe::WindowGeometry(window);
    ASSERT_EQ(after.width, 1280);
    ASSERT_EQ(after.height, 840);
    EXPECT_EQ(after.wholeScale, 2) << "laid out again for the grown surface";
    EXPECT_NE(console::SdlProbe::WindowPixel(window, 0, 0), 0u) << "the canvas's corner at 2×";
    EXPECT_NE(console::SdlProbe::WindowPixel(window, 3, 3), 0u) << "the new point at 2×";
    EXPECT_EQ(console::SdlProbe::WindowPixel(window, 4, 4), 0u);
    EXPECT_NE(console::SdlProbe::WindowPixel(window, 20, 810), 0u)
        << "the key bar at 2×, at the bottom";
}

}  // namespace

// Where the frame stands in windows of every size, the window's size at start
// on the screens schools have, and the scaling that fills them.
#include "console/FrameLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "console/FrameScaler.h"

namespace {

using console::ChooseFrameLayout;
using console::ChooseStartPlacement;
using console::FrameLayout;
using console::FrameScaler;
using console::kFrameHeight;
using console::kFrameWidth;

// A work area, the borders around the window's content and the scale expected. The size needs no
// field of its own, as it follows from the scale.
struct StartCase {
    console::ScreenArea usable;
    console::WindowBorders borders;
    int scale;
};

// The scale is the largest whole number whose frame plus borders fits both ways, and at least 1
// even where that does not fit. With titled borders, 4 columns and 32 rows are added: 1280 x 840
// holds scale 2 bare, but 1284 x 872 is too much for it, so the titled window gets scale 1.
TEST(StartPlacement, LargestWholeScaleThatFitsWithItsBorders) {
    const console::WindowBorders none{}, titled{30, 2, 2, 2};
    const StartCase cases[] = {
        {{0, 0, 1024, 768}, none, 1},       {{0, 0, 1366, 768}, none, 1},
        {{0, 0, 1366, 740}, titled, 1},     {{0, 0, 1600, 1000}, none, 2},
        {{0, 0, 1600, 960}, titled, 2},     {{0, 0, 2560, 1440}, none, 3},
        {{0, 0, 2560, 1400}, titled, 3},    {{0, 0, 1920, 1080}, none, 2},
        {{0, 0, 1280, 840}, none, 2},       {{0, 0, 1280, 840}, titled, 1},
        {{0, 0, 800, 600}, titled, 1},      {{0, 0, 320, 240}, none, 1},
        {{1366, 0, 1920, 1050}, titled, 2},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.usable.width << " x " << c.usable.height << " borders " << c.borders.top);
        const auto placed = ChooseStartPlacement(c.usable, c.borders);
        EXPECT_EQ(placed.scale, c.scale);
        EXPECT_EQ(placed.width, kFrameWidth * c.scale);
        EXPECT_EQ(placed.height, kFrameHeight * c.scale);
        // The placement gives the content's corner and size, without borders; the outer edges are
        // worked out here, since those are what must stay on the screen.
        const int left = placed.x - c.borders.left, top = placed.y - c.borders.top;
        const int right = placed.x + placed.width + c.borders.right;
        const int bottom = placed.y + placed.height + c.borders.bottom;
        // The left and top edges are checked in every case, even on 320 x 240, where the window is
        // larger than the screen and has to run over on the right and at the bottom.
        EXPECT_GE(left, c.usable.x);
        EXPECT_GE(top, c.usable.y) << "the title bar stays on the screen";
        // 4 is the width of both side borders of a titled window. Only the 320 x 240 screen fails
        // this test; it has no room to centre in.
        if (c.usable.width >= kFrameWidth + 4) {
            EXPECT_LE(right, c.usable.x + c.usable.width);
            EXPECT_LE(bottom, c.usable.y + c.usable.height);
            // The two margins may differ by one, because an odd remainder cannot be halved.
            EXPECT_LE(std::abs((left - c.usable.x) - (c.usable.x + c.usable.width - right)), 1)
                << "centred across";
            EXPECT_LE(std::abs((top - c.usable.y) - (c.usable.y + c.usable.height - bottom)), 1)
                << "centred down";
        }
    }
}

// Screens and borders at the ends of what an int holds: the arithmetic must not
// wrap (UBSan) and the window stays a size a window can have.
TEST(StartPlacement, ExtremeWorkAreasStayInRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The widest scale is 2147483647 / 640 = 3355443, whose frame is 2147483520 pixels wide and
    // still fits an int. Huge negative borders would make room for more, and the same cap holds
    // there. Huge positive borders or a negative area leave no room and give 1. In the third case
    // the height decides: (1000 - 32) / 420 is 2.
    const StartCase cases[] = {
        {{0, 0, kMax, kMax}, {}, kMax / kFrameWidth},
        {{kMax, kMax, kMax, kMax}, {kMax, kMax, kMax, kMax}, 1},
        {{kMin, kMin, kMax, 1000}, {30, 2, 2, 2}, 2},
        {{0, 0, -5, -5}, {30, 2, 2, 2}, 1},
        {{0, 0, 1920, 1080}, {kMin, kMin, kMin, kMin}, kMax / kFrameWidth},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.usable.x << "," << c.usable.y << " " << c.usable.width << " x "
                     << c.usable.height << " borders " << c.borders.top);
        // Only scale and size are compared. The edge sums of the test above would themselves
        // overflow here: in the second case usable.x + usable.width is already twice the largest
        // int.
        const auto placed = ChooseStartPlacement(c.usable, c.borders);
        EXPECT_EQ(placed.scale, c.scale);
        EXPECT_EQ(placed.width, kFrameWidth * c.scale);
        EXPECT_EQ(placed.height, kFrameHeight * c.scale);
    }
}

struct LayoutCase {
    int windowWidth, windowHeight;
    int wholeScale;  // 0: by a fraction
    int width, height;
};

// A whole scale is kept when it covers enough of the window: at 1920 x 1080, scale 2 takes 840 of
// 1080 rows, about 78 percent. At 1366 x 768, scale 1 would take 420 of 768, about 55 percent, so
// the frame is stretched to the full height, and its width is 768 * 640 / 420 = 1170.28, rounded
// to 1170. Rounding goes to the nearest: a 638 pixel wide window gives 418.69 rows, hence 419.
TEST(FrameLayout, WholeScaleWhereItFillsTheRoomAFractionWhereNot) {
    const LayoutCase cases[] = {
        {640, 420, 1, 640, 420},
        {1280, 840, 2, 1280, 840},
        {1920, 1000, 2, 1280, 840},
        {2560, 1440, 3, 1920, 1260},
        {1920, 1080, 2, 1280, 840},
        {700, 1200, 1, 640, 420},
        {1366, 768, 0, 1170, 768},
        {1024, 768, 0, 1024, 672},
        {1280, 800, 0, 1219, 800},
        {638, 420, 0, 638, 419},
        {640, 419, 0, 638, 419},
        {320, 210, 0, 320, 210},
        {1, 1, 0, 1, 1},
        {5000, 1, 0, 2, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << " x " << c.windowHeight);
        const FrameLayout layout = ChooseFrameLayout(c.windowWidth, c.windowHeight);
        EXPECT_EQ(layout.wholeScale, c.wholeScale);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        // An odd remainder puts the extra pixel on the right or at the bottom: 1280 - 1219 = 61
        // leaves 30 on the left and 31 on the right.
        EXPECT_EQ(layout.x, (c.windowWidth - c.width) / 2) << "centred";
        EXPECT_EQ(layout.y, (c.windowHeight - c.height) / 2) << "centred";
    }
    EXPECT_TRUE(ChooseFrameLayout(0, 400).Empty());
}

TEST(FrameLayout, WindowPixelsMapBackToTheFramePixelUnderThem) {
    struct Case {
        int windowWidth, windowHeight, windowX, windowY, frameX, frameY;
    };
    // The mapping takes off the margin, divides by the scale and rounds down. For 1366 x 768 the
    // margin is 98, and 585 * 640 / 1170 = 320; the last column, 1169, gives 639.45 and so 639,
    // still inside the frame.
    const Case cases[] = {
        {1280, 840, 0, 0, 0, 0},
        {1280, 840, 1279, 839, 639, 419},
        {1920, 1000, 320, 80, 0, 0},
        {1920, 1000, 320 + 1279, 80 + 839, 639, 419},
        {1366, 768, 98, 0, 0, 0},
        {1366, 768, 98 + 1169, 767, 639, 419},
        {1366, 768, 98 + 585, 384, 320, 210},
    };
    for (const Case& c : cases) {
        const FrameLayout layout = ChooseFrameLayout(c.windowWidth, c.windowHeight);
        // -1 is no frame coordinate, so a result that was not filled in shows up in the
        // comparisons.
        int x = -1, y = -1;
        ASSERT_TRUE(layout.ToFrame(c.windowX, c.windowY, x, y));
        EXPECT_EQ(x, c.frameX);
        EXPECT_EQ(y, c.frameY);
    }
    const FrameLayout layout = ChooseFrameLayout(1920, 1000);
    int x, y;
    // The frame covers columns 320 to 1599 and rows 80 to 919 here; the three points each lie one
    // pixel outside it.
    EXPECT_FALSE(layout.ToFrame(319, 500, x, y)) << "the black margin is no frame";
    EXPECT_FALSE(layout.ToFrame(1600, 500, x, y));
    EXPECT_FALSE(layout.ToFrame(500, 79, x, y));
}

// A window of guard pixels around the frame's room: scaling may touch only
// the layout's rectangle.
struct Window {
    // The guard's colour bytes differ from one another, while black, white and the greys mixed
    // from them have equal ones, so a written pixel cannot be mistaken for an untouched one.
    static constexpr std::uint32_t kGuard = 0x12345678;
    Window(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kGuard) {}
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

// Neighbouring pixels are opposites, so a block displaced by a single frame pixel comes out in the
// wrong colour.
std::vector<std::uint32_t> Checkerboard() {
    std::vector<std::uint32_t> frame(kFrameWidth * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x)
            frame[y * kFrameWidth + x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    return frame;
}

TEST(FrameScaler, WritesOnlyInsideItsRectangleAtEverySize) {
    const auto frame = Checkerboard();
    const int sizes[][2] = {{1, 1},      {2, 1},      {1, 500},     {639, 419}, {640, 420},
                            {1366, 768}, {1281, 841}, {1920, 1000}, {3, 700}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        Window window(size[0], size[1]);
        FrameScaler scaler;
        // The layout has to be set before Scale, which takes only the window's pixels and row
        // length and places the frame by the layout it holds.
        scaler.SetLayout(ChooseFrameLayout(window.width, window.height));
        scaler.Scale(frame.data(), window.pixels.data(), window.width);
        const FrameLayout& l = scaler.Layout();
        int outside = 0, inside = 0;
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) {
                // Both counters count correct pixels: inside the rectangle those that no longer
                // hold the guard, outside it those that still do. The totals must therefore equal
                // the two areas.
                const bool in = x >= l.x && x < l.x + l.width && y >= l.y && y < l.y + l.height;
                (in ? inside : outside) += (window.At(x, y) == Window::kGuard) != in;
            }
        EXPECT_EQ(inside, l.width * l.height) << "every pixel of the frame's room is written";
        EXPECT_EQ(outside, window.width * window.height - l.width * l.height)
            << "nothing outside it";
    }
}

TEST(FrameScaler, WholeScalesAreCrispBlocks) {
    auto frame = Checkerboard();
    Window window(1920, 1260);
    FrameScaler scaler;
    scaler.SetLayout(ChooseFrameLayout(window.width, window.height));
    ASSERT_EQ(scaler.Layout().wholeScale, 3);
    scaler.Scale(frame.data(), window.pixels.data(), window.width);
    // The frame fills this window exactly, so no margin enters the division by 3. Steps of 7 and 5
    // share no factor with 3, so the samples reach every position within the 3 x 3 blocks.
    for (int y = 0; y < 1260; y += 7)
        for (int x = 0; x < 1920; x += 5)
            ASSERT_EQ(window.At(x, y), frame[(y / 3) * kFrameWidth + x / 3]) << x << ", " << y;
}

// At a fraction, a one-unit stroke stays one stroke of the same weight
// wherever it lies: area averaging keeps the ink of every canvas pixel, so
// lines do not come out one or two pixels wide by chance as they would with
// nearest-neighbour scaling.
TEST(FrameScaler, AFractionKeepsEveryStrokeOfTheSameWeight) {
    Window window(1366, 768);
    FrameScaler scaler;
    scaler.SetLayout(ChooseFrameLayout(window.width, window.height));
    const FrameLayout& l = scaler.Layout();
    ASSERT_EQ(l.wholeScale, 0);
    // The factor is 1170 / 640 = 1.828, the width in window pixels that one canvas column should
    // cover.
    const double factor = static_cast<double>(l.width) / kFrameWidth;
    // Column 100 runs from 182.81 to 184.64 in the window: it covers 0.19 of one pixel, all of the
    // next and 0.64 of a third, together 1.828. Other columns start at other fractions, so the
    // shares change while the sum must not.
    for (int column = 100; column < 140; ++column) {
        std::vector<std::uint32_t> frame(kFrameWidth * kFrameHeight, 0xFF000000);
        for (int y = 0; y < kFrameHeight; ++y) frame[y * kFrameWidth + column] = 0xFFFFFFFF;
        scaler.Scale(frame.data(), window.pixels.data(), window.width);
        const int row = l.y + l.height / 2;
        double ink = 0;
        int lit = 0;
        for (int x = l.x; x < l.x + l.width; ++x) {
            // The picture is black, white and grey, so the lowest colour byte stands for all
            // three.
            const double level = (window.At(x, row) & 0xFF) / 255.0;
            ink += level;
            lit += level > 0;
        }
        // The tolerance leaves room for rounding each pixel to one of 256 levels.
        EXPECT_NEAR(ink, factor, 0.02) << "column " << column;
        EXPECT_LE(lit, 3) << "column " << column << ": no wider than the next whole block";
    }
}

}  // namespace

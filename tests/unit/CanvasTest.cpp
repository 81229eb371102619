// Canvas primitives at exact pixels.
#include "console/Canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "console/Cp932.h"

namespace {

using console::Canvas;
using Points = std::set<std::pair<int, int>>;

// Draws shapes on fresh canvases and compares exactly which pixels they light. Lit gathers every
// pixel whose colour is not 0 into an ordered set, so whole shapes compare with one equality and a
// stray pixel anywhere fails the test. Because colour 0 counts as unlit, the tests draw in other
// colours and use 0 to erase. Where the colour itself matters, they read single pixels with At.
Points Lit(const Canvas& canvas) {
    Points points;
    for (int y = 0; y < Canvas::kHeight; ++y)
        for (int x = 0; x < Canvas::kWidth; ++x)
            if (canvas.At(x, y)) points.insert({x, y});
    return points;
}

TEST(Canvas, LinesDrawBothEndPoints) {
    struct Case {
        int x1, y1, x2, y2;
        Points expected;
    };
    const Case cases[] = {
        {10, 5, 13, 5, {{10, 5}, {11, 5}, {12, 5}, {13, 5}}},
        {7, 9, 7, 6, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
        {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},
        {4, 4, 4, 4, {{4, 4}}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.Line(c.x1, c.y1, c.x2, c.y2, 9);
        EXPECT_EQ(Lit(canvas), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(Canvas, OutlineHasCornersAndEdgesButNoInside) {
    Canvas canvas;
    canvas.BoxOutline(37, 373, 73, 337, 9);
    for (auto [x, y] : {std::pair{37, 373}, {73, 373}, {37, 337}, {73, 337}, {55, 337}, {37, 355}})
        EXPECT_EQ(canvas.At(x, y), 9) << x << "," << y;
    EXPECT_EQ(canvas.At(38, 372), 0);
    EXPECT_EQ(canvas.At(55, 355), 0);
    EXPECT_EQ(canvas.At(36, 373), 0);
    EXPECT_EQ(canvas.At(74, 337), 0);
    // Each side is 37 pixels long, from 37 to 73 and from 337 to 373. The four corners belong to
    // two sides each, so the total is 4 × 37 - 4 = 4 × 36.
    EXPECT_EQ(Lit(canvas).size(), 4u * 36u);
}

TEST(Canvas, FilledBoxIncludesBothCorners) {
    Canvas canvas;
    // The corners come in reverse, larger coordinates first, so the box must not depend on their
    // order.
    canvas.FilledBox(12, 8, 10, 6, 4);
    Points expected;
    for (int y = 6; y <= 8; ++y)
        for (int x = 10; x <= 12; ++x) expected.insert({x, y});
    EXPECT_EQ(Lit(canvas), expected);
}

TEST(Canvas, DiskOfRadiusTwoIsFiveByFiveWithoutCorners) {
    Canvas canvas;
    canvas.Disk(43, 367, 2, 5);
    Points expected;
    // Only the four corners of the 5 by 5 square have distances adding up to 4, which leaves 21
    // pixels.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4) expected.insert({43 + dx, 367 + dy});
    EXPECT_EQ(Lit(canvas), expected);
    // Erasing must cover the same pixels as drawing, or a rim of the disk would remain.
    canvas.Disk(43, 367, 2, 0);
    EXPECT_TRUE(Lit(canvas).empty());
}

// What reaches past an edge is drawn up to it, and nothing else is touched.
TEST(Canvas, EverythingClipsAtTheEdges) {
    auto row = [](int y, int from, int to) {
        Points points;
        for (int x = from; x <= to; ++x) points.insert({x, y});
        return points;
    };
    {
        Canvas canvas;
        canvas.Line(-50, 0, 700, 0, 1);
        EXPECT_EQ(Lit(canvas), row(0, 0, 639));
    }
    {
        Canvas canvas;
        // The ends are 4,093,640,704 apart, more than a 32-bit int holds, so their plain
        // difference would overflow.
        canvas.Line(-2046820352, 5, 2046820352, 5, 1);
        EXPECT_EQ(Lit(canvas), row(5, 0, 639)) << "a line far past both edges";
    }
    {
        Canvas canvas;
        canvas.FilledBox(630, 390, 900, 900, 2);
        Points expected;
        for (int y = 390; y < 400; ++y)
            for (int x = 630; x < 640; ++x) expected.insert({x, y});
        EXPECT_EQ(Lit(canvas), expected);
    }
    {
        Canvas canvas;
        // The centre is the bottom-left pixel of the canvas, so one 3 by 3 quarter of the disk is
        // visible, less its cut corner: 8 pixels.
        canvas.Disk(0, 399, 2, 3);
        const Points expected{{0, 397}, {1, 397}, {0, 398}, {1, 398},
                              {2, 398}, {0, 399}, {1, 399}, {2, 399}};
        EXPECT_EQ(Lit(canvas), expected);
    }
    {
        Canvas canvas;
        canvas.BoxOutline(-5, -5, 2000, 2000, 4);
        EXPECT_TRUE(Lit(canvas).empty()) << "all four edges lie off the canvas";
        // Now the top and bottom edges lie on the canvas at rows 10 and 20, while both sides are
        // still off it, so just two full rows appear.
        canvas.BoxOutline(-5, 10, 2000, 20, 4);
        Points expected = row(10, 0, 639);
        expected.merge(row(20, 0, 639));
        EXPECT_EQ(Lit(canvas), expected);
    }
    {
        // A glyph over the bottom-right corner keeps the part that stands on the canvas.
        Canvas whole, clipped;
        whole.Text(0, 0, console::ToCp932("■"), 2, 2, 5);
        clipped.Text(620, 370, console::ToCp932("■"), 2, 2, 5);
        Points expected;
        // From (620, 370) there are 20 columns and 30 rows left on the 640 by 400 canvas. The
        // unclipped glyph supplies the expected pixels, cut to that size and moved.
        for (auto [x, y] : Lit(whole))
            if (x < 20 && y < 30) expected.insert({620 + x, 370 + y});
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Lit(clipped), expected);
    }
}

TEST(Canvas, TextDrawsGlyphPixelsOnlyAtItsScale) {
    Canvas canvas;
    // The grey ground shows whether unlit glyph pixels are left alone. On an empty canvas,
    // painting them with colour 0 would look the same.
    canvas.FilledBox(0, 0, 63, 63, 8);
    canvas.Text(0, 0, "|", 2, 2, 11);
    // The bar of '|' is lit in the middle of the cell; the rest keeps the grey below.
    int lit = 0, grey = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) (canvas.At(x, y) == 11 ? lit : grey) += 1;
    EXPECT_GT(lit, 0);
    EXPECT_GT(grey, 0);
    EXPECT_EQ(lit % 4, 0) << "each glyph pixel becomes a 2 × 2 block";
    EXPECT_EQ(canvas.At(16, 10), 8) << "nothing drawn beyond the one cell";
}

}  // namespace

// Canvas primitives at exact pixels.
#include "console/Canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "console/Cp932.h"

namespace {

using console::Canvas;
using Points = std::set<std::pair<int, int>>;

// Collects the pixels that are not 0, whatever their colour. Comparing the whole set catches stray
// pixels as well as absent ones.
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
    // Horizontal, vertical drawn upward, diagonal, and a line whose two ends are the same pixel.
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
    // Each side is 37 pixels long (37 to 73), and 4 × 37 counts the four corners twice: 148 − 4 =
    // 144 = 4 × 36.
    EXPECT_EQ(Lit(canvas).size(), 4u * 36u);
}

TEST(Canvas, FilledBoxIncludesBothCorners) {
    Canvas canvas;
    // The corners are given in reverse order, and the box must still cover 10 to 12 by 6 to 8,
    // nine pixels.
    canvas.FilledBox(12, 8, 10, 6, 4);
    Points expected;
    for (int y = 6; y <= 8; ++y)
        for (int x = 10; x <= 12; ++x) expected.insert({x, y});
    EXPECT_EQ(Lit(canvas), expected);
}

TEST(Canvas, DiskOfRadiusTwoIsFiveByFiveWithoutCorners) {
    Canvas canvas;
    canvas.Disk(43, 367, 2, 5);
    // In the 5 × 5 square only the corners reach |dx| + |dy| = 4, so the test below leaves 21
    // pixels.
    Points expected;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4) expected.insert({43 + dx, 367 + dy});
    EXPECT_EQ(Lit(canvas), expected);
    // Drawing the same disk in colour 0 must clear exactly what it lit.
    canvas.Disk(43, 367, 2, 0);
    EXPECT_TRUE(Lit(canvas).empty());
}

TEST(Canvas, EverythingClipsAtTheEdges) {
    Canvas canvas;
    canvas.Line(-50, 0, 700, 0, 1);
    canvas.FilledBox(630, 390, 900, 900, 2);
    canvas.Disk(0, 399, 2, 3);
    canvas.BoxOutline(-5, -5, 2000, 2000, 4);
    canvas.Text(636, 396, console::ToCp932("漢"), 2, 2, 5);
    // Later shapes paint over earlier ones, so the probes sit where no later shape reaches: the
    // outline's edges all fall off the canvas, and the text begins at (636, 396), just past the
    // probe at (635, 395).
    EXPECT_EQ(canvas.At(0, 0), 1);
    EXPECT_EQ(canvas.At(639, 0), 1);
    EXPECT_EQ(canvas.At(635, 395), 2);
    EXPECT_EQ(canvas.At(1, 398), 3);
}

TEST(Canvas, TextDrawsGlyphPixelsOnlyAtItsScale) {
    Canvas canvas;
    canvas.FilledBox(0, 0, 63, 63, 8);
    canvas.Text(0, 0, "|", 2, 2, 11);
    // The bar of '|' is lit in the middle of the cell; the rest keeps the grey below.
    int lit = 0, grey = 0;
    // A half-width cell of 8 × 16 at scale 2 covers 16 × 32 pixels.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) (canvas.At(x, y) == 11 ? lit : grey) += 1;
    EXPECT_GT(lit, 0);
    EXPECT_GT(grey, 0);
    EXPECT_EQ(lit % 4, 0) << "each glyph pixel becomes a 2 × 2 block";
    EXPECT_EQ(canvas.At(16, 10), 8) << "nothing drawn beyond the one cell";
}

}  // namespace

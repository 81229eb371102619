/*
 * Turns lines, boxes, disks and code page 932 text into writes of colour numbers in one row-major
 * pixel array. Lines are clipped and then walked through Plot; boxes and disks are cut to the
 * canvas and filled a row at a time. Text decodes one character after another and draws each glyph
 * pixel as a FilledBox, so it relies on the clipping there.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Cp932.h"
#include "Font.h"

namespace console {

namespace {

bool Inside(int x, int y) {
    return x >= 0 && x < Canvas::kWidth && y >= 0 && y < Canvas::kHeight;
}

// The part of the line within the canvas (Liang–Barsky), rounded to pixels;
// false when none of it is.
bool ClipToCanvas(int& x1, int& y1, int& x2, int& y2) {
    // Subtracted as doubles, since the difference of two far-apart ints can overflow an int.
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    double enter = 0, leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {static_cast<double>(x1), Canvas::kWidth - 1.0 - x1, static_cast<double>(y1),
                        Canvas::kHeight - 1.0 - y1};
    // Each pass tests one edge: left, right, top, bottom. A negative p means the line is heading
    // inward across that edge and may raise enter; a positive p may lower leave. From (-10, 0) to
    // (10, 0), the left edge gives -10 / -20, so enter is 0.5 and x1 becomes 0.
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: a negative q puts the whole line outside, otherwise the edge sets
        // no limit.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave) return false;
    // The start is copied because x1 and y1 are overwritten before the far end is computed from
    // them.
    const double ax = x1, ay = y1;
    x1 = static_cast<int>(std::lround(ax + enter * dx));
    y1 = static_cast<int>(std::lround(ay + enter * dy));
    x2 = static_cast<int>(std::lround(ax + leave * dx));
    y2 = static_cast<int>(std::lround(ay + leave * dy));
    return true;
}

}  // namespace

// A line that leaves the canvas is clipped first, so that its walk is never
// longer than the canvas is wide and high.
void Canvas::Line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    if ((!Inside(x1, y1) || !Inside(x2, y2)) && !ClipToCanvas(x1, y1, x2, y2)) return;
    int dx = std::abs(x2 - x1);
    int dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1;
    int stepY = y1 < y2 ? 1 : -1;
    // dy is kept negative, so error balances the two axes. Both tests below use the same doubled
    // value, which lets one pass step diagonally. From (0, 0) to (3, 1) the walk plots (0, 0), (1,
    // 0), (2, 1), (3, 1).
    int error = dx + dy;
    for (;;) {
        Plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) return;
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void Canvas::BoxOutline(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    Line(x1, y1, x2, y1, colour);
    Line(x2, y1, x2, y2, colour);
    Line(x2, y2, x1, y2, colour);
    Line(x1, y2, x1, y1, colour);
}

void Canvas::FilledBox(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    int left = std::max(std::min(x1, x2), 0);
    int right = std::min(std::max(x1, x2), kWidth - 1);
    int top = std::max(std::min(y1, y2), 0);
    int bottom = std::min(std::max(y1, y2), kHeight - 1);
    // A box wholly left or right of the canvas ends here; one wholly above or below gives the loop
    // no rows.
    if (left > right) return;
    for (int y = top; y <= bottom; ++y)
        std::fill_n(&pixels_[y * kWidth + left], right - left + 1, colour);
}

// Row by row, over the rows and columns of the canvas alone.
void Canvas::Disk(int cx, int cy, int r, std::uint8_t colour) {
    const std::int64_t radius =
        std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(r)), 1 << 20);
    // Whole-number offsets within r² + r are those closer than r + 0.5. Radius 1 gives a reach of
    // 2 and so a 3 × 3 block; radius 0 gives one pixel. The cap on the radius keeps this value
    // small enough for a double to hold exactly in the square root.
    const std::int64_t reach = radius * radius + radius;
    const std::int64_t top = std::max<std::int64_t>(cy - radius, 0);
    const std::int64_t bottom = std::min<std::int64_t>(cy + radius, kHeight - 1);
    for (std::int64_t y = top; y <= bottom; ++y) {
        const std::int64_t dy = y - cy, room = reach - dy * dy;
        if (room < 0) continue;
        auto half = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)));
        while (half * half > room) --half;
        while ((half + 1) * (half + 1) <= room) ++half;
        const std::int64_t left = std::max<std::int64_t>(cx - half, 0);
        const std::int64_t right = std::min<std::int64_t>(cx + half, kWidth - 1);
        if (left <= right) std::fill_n(&pixels_[y * kWidth + left], right - left + 1, colour);
    }
}

// Scales above the canvas's width draw nothing more than that width would.
void Canvas::Text(int x, int y, std::string_view text, int sx, int sy, std::uint8_t colour) {
    sx = std::clamp(sx, 0, kWidth);
    sy = std::clamp(sy, 0, kWidth);
    if (sx == 0 || sy == 0) return;
    std::int64_t left = x;
    for (std::size_t pos = 0; pos < text.size() && left < kWidth;) {
        Cp932Char c = DecodeCp932(text, pos);
        const std::int64_t advance = static_cast<std::int64_t>(8) * sx * c.width;
        // A character outside the canvas is not drawn but still advances left, so later ones keep
        // their places. Passing this test also keeps left and y small enough for the int
        // arithmetic below.
        if (left + advance > 0 && y<kHeight&& static_cast<std::int64_t>(y) + 16 * sy> 0) {
            const int gx0 = static_cast<int>(left);
            ForEachGlyphPixel(c.code, c.width, [&](int gx, int gy) {
                FilledBox(gx0 + gx * sx, y + gy * sy, gx0 + gx * sx + sx - 1, y + gy * sy + sy - 1,
                          colour);
            });
        }
        left += advance;
        pos += c.length;
    }
}

}  // namespace console

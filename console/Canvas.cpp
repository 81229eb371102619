#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "Cp932.h"
#include "Font.h"

namespace console {

void Canvas::Line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    int dx = std::abs(x2 - x1);
    int dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1;
    int stepY = y1 < y2 ? 1 : -1;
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
    if (left > right) return;
    for (int y = top; y <= bottom; ++y)
        std::fill_n(&pixels_[y * kWidth + left], right - left + 1, colour);
}

void Canvas::Disk(int cx, int cy, int r, std::uint8_t colour) {
    r = std::abs(r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r + r) Plot(cx + dx, cy + dy, colour);
}

void Canvas::Text(int x, int y, std::string_view text, int sx, int sy, std::uint8_t colour) {
    for (std::size_t pos = 0; pos < text.size();) {
        Cp932Char c = DecodeCp932(text, pos);
        ForEachGlyphPixel(c.code, c.width, [&](int gx, int gy) {
            FilledBox(x + gx * sx, y + gy * sy, x + gx * sx + sx - 1, y + gy * sy + sy - 1, colour);
        });
        x += 8 * sx * c.width;
        pos += c.length;
    }
}

}  // namespace console

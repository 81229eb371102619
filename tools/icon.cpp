// Build-time tool: draws the program's icon with its own canvas code, a 3 × 2
// table with its grid and the ball's path, and writes it as PNG at the sizes
// given. The small sizes of Windows' lists and title bars (16, 24, 32, 48)
// are drawn pixel for pixel, the path and the balls kept and the grid left
// out where it would crowd them.
//
// usage: tamatsuki-icon SIZE OUT.png   (SIZE 16, 24, 32, 48 or a multiple of 64)

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/Canvas.h"
#include "console/Palette.h"
#include "console/backends/Png.h"

namespace {

constexpr int kBase = 64;

// The path of a 3 × 2 table from its bottom-left corner (sx, sy), corner to corner.
void DrawPath(console::Canvas& canvas, int sx, int sy, int cell) {
    const int path[][2] = {{0, 0}, {2, 2}, {3, 1}, {2, 0}, {0, 2}};
    for (int i = 0; i + 1 < 5; ++i)
        canvas.Line(sx + path[i][0] * cell, sy - path[i][1] * cell, sx + path[i + 1][0] * cell,
                    sy - path[i + 1][1] * cell, 13);
}

void DrawIcon(console::Canvas& canvas) {
    constexpr int cell = 16, sx = 8, sy = 48, ex = sx + 3 * cell, ey = sy - 2 * cell;
    canvas.FilledBox(0, 0, kBase - 1, kBase - 1, 1);
    canvas.FilledBox(sx, ey, ex, sy, 0);
    for (int l = 2; l <= 3; ++l) canvas.BoxOutline(sx - l, sy + l, ex + l, ey - l, 9);
    for (int x = sx + cell; x < ex; x += cell) canvas.Line(x, sy, x, ey, 9);
    canvas.Line(sx, sy - cell, ex, sy - cell, 9);
    DrawPath(canvas, sx, sy, cell);
    canvas.Disk(sx, sy, 2, 5);
    canvas.Disk(sx, ey, 3, 14);
}

bool IsSmall(int size) {
    return size == 16 || size == 24 || size == 32 || size == 48;
}

void DrawSmallIcon(console::Canvas& canvas, int size) {
    const int cell = (size - 4) / 3;  // 4, 6, 9 and 14 pixels
    const int sx = (size - 3 * cell) / 2, sy = (size + 2 * cell) / 2, ex = sx + 3 * cell,
              ey = sy - 2 * cell;
    canvas.FilledBox(0, 0, size - 1, size - 1, 1);
    canvas.FilledBox(sx, ey, ex, sy, 0);
    canvas.BoxOutline(sx - 1, sy + 1, ex + 1, ey - 1, 9);
    if (size >= 48) canvas.BoxOutline(sx - 2, sy + 2, ex + 2, ey - 2, 9);
    if (size >= 32) {
        for (int x = sx + cell; x < ex; x += cell) canvas.Line(x, sy, x, ey, 9);
        canvas.Line(sx, sy - cell, ex, sy - cell, 9);
    }
    DrawPath(canvas, sx, sy, cell);
    const int radius = size >= 32 ? 2 : 1;
    canvas.Disk(sx, sy, radius, 5);
    canvas.Disk(sx, ey, radius, 14);
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (!IsSmall(size) && (size < kBase || size % kBase)) {
        std::fprintf(
            stderr,
            "usage: tamatsuki-icon SIZE OUT.png (SIZE 16, 24, 32, 48 or a multiple of %d)\n",
            kBase);
        return 2;
    }
    console::Canvas canvas;
    if (IsSmall(size))
        DrawSmallIcon(canvas, size);
    else
        DrawIcon(canvas);
    const int scale = IsSmall(size) ? 1 : size / kBase;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[y * size + x] = console::kPalette[canvas.At(x / scale, y / scale)];
    if (!console::WritePng(argv[2], pixels.data(), size, size)) {
        std::fprintf(stderr, "tamatsuki-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

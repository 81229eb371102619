/*
 * Builds the visible picture in two passes: canvas rows are turned from palette indices into
 * 32-bit pixels, then the text cells of the same rows are drawn over them. The order matters,
 * since the first pass overwrites whole rows and would wipe out glyphs already drawn. Both passes
 * use one palette, arranged once per call in the requested pixel order.
 */
#include "Frame.h"

#include <algorithm>
#include <cstring>

#include "Font.h"
#include "Palette.h"

namespace console {

namespace {

// GCC vectorises a plain per-pixel lookup into a slow gather through the stack;
// a scalar loop is several times faster.
#if defined(__GNUC__) && !defined(__clang__)
#define TAMATSUKI_SCALAR __attribute__((optimize("no-tree-vectorize")))
#else
#define TAMATSUKI_SCALAR
#endif
using Colours = std::array<std::uint32_t, 16>;

TAMATSUKI_SCALAR void ConvertRow(const std::uint8_t* source, const Colours& palette,
                                 std::uint32_t* row) {
    // Eight source pixels a load: the stores to row could alias the bytes.
    for (int x = 0; x < Canvas::kWidth; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, source + x, sizeof eight);
        // Pixel x + i is byte i of the load, counted from the lowest, as a little-endian machine
        // stores it. The mask keeps the index inside the 16 colours.
        for (int i = 0; i < 8; ++i) row[x + i] = palette[(eight >> (8 * i)) & 15];
    }
}

}  // namespace

void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch) {
    ComposeFrame(canvas, text, out, pitch, {0, Canvas::kHeight});
}

void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch,
                  RowSpan rows, PixelOrder order) {
    Colours palette;
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = InOrder(kPalette[i], order);
    constexpr int kCellHeight = TextGrid::kCellHeight;
    static_assert(kCellHeight * TextGrid::kRows == Canvas::kHeight);
    // Rounds the start down and the end up to whole text rows, because a glyph is drawn in full
    // and needs its whole background renewed. With cell height h, the span h - 1 to h + 1 becomes
    // text rows 0 and 1.
    const int firstRow = std::clamp(rows.first, 0, Canvas::kHeight) / kCellHeight;
    const int endRow = (std::clamp(rows.end, 0, Canvas::kHeight) + kCellHeight - 1) / kCellHeight;
    const std::uint8_t* pixels = canvas.Pixels();
    for (int y = firstRow * kCellHeight; y < endRow * kCellHeight; ++y)
        ConvertRow(pixels + y * Canvas::kWidth, palette, out + y * pitch);
    for (int r = firstRow; r < endRow; ++r) {
        for (int c = 0; c < TextGrid::kColumns; ++c) {
            const TextCell& cell = text.Cell(c, r);
            // The left half's 16-pixel glyph already covers this cell.
            if (cell.part == CellPart::WideRight) continue;
            if (cell.part == CellPart::Narrow && cell.code == ' ') continue;
            std::uint32_t colour = palette[cell.colour & 15];
            int width = cell.part == CellPart::WideLeft ? 2 : 1;
            std::uint32_t* origin = out + r * kCellHeight * pitch + c * 8;
            ForEachGlyphPixel(cell.code, width,
                              [&](int x, int y) { origin[y * pitch + x] = colour; });
        }
    }
}

}  // namespace console

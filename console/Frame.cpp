#include "Frame.h"

#include "Font.h"
#include "Palette.h"

namespace console {

void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch) {
    const std::uint8_t* pixels = canvas.Pixels();
    for (int y = 0; y < Canvas::kHeight; ++y) {
        std::uint32_t* row = out + y * pitch;
        const std::uint8_t* source = pixels + y * Canvas::kWidth;
        for (int x = 0; x < Canvas::kWidth; ++x) row[x] = kPalette[source[x] & 15];
    }
    for (int r = 0; r < TextGrid::kRows; ++r) {
        for (int c = 0; c < TextGrid::kColumns; ++c) {
            const TextCell& cell = text.Cell(c, r);
            if (cell.part == CellPart::WideRight) continue;
            if (cell.part == CellPart::Narrow && cell.code == ' ') continue;
            std::uint32_t colour = kPalette[cell.colour & 15];
            int width = cell.part == CellPart::WideLeft ? 2 : 1;
            std::uint32_t* origin = out + r * 16 * pitch + c * 8;
            ForEachGlyphPixel(cell.code, width,
                              [&](int x, int y) { origin[y * pitch + x] = colour; });
        }
    }
}

}  // namespace console

// Glyph lookup for code page 932 characters. Anything that is no character of
// the code page gets a visible replacement glyph of its own width.
#pragma once

#include <cstdint>

namespace console {

// 16 rows of 8 pixels, most significant bit leftmost.
const std::uint8_t* NarrowGlyph(std::uint8_t byte);
// 16 rows of 16 pixels, two bytes a row.
const std::uint8_t* WideGlyph(std::uint16_t code);

// Calls plot(dx, dy) for each lit pixel of the character (code as Cp932Char).
template <typename Plot>
void ForEachGlyphPixel(std::uint16_t code, int width, Plot&& plot) {
    if (width == 1) {
        const std::uint8_t* rows = NarrowGlyph(static_cast<std::uint8_t>(code));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if (rows[y] & (0x80 >> x)) plot(x, y);
    } else {
        const std::uint8_t* rows = WideGlyph(code);
        for (int y = 0; y < 16; ++y) {
            unsigned bits = rows[2 * y] << 8 | rows[2 * y + 1];
            for (int x = 0; x < 16; ++x)
                if (bits & (0x8000u >> x)) plot(x, y);
        }
    }
}

}  // namespace console

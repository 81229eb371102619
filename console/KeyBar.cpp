/*
 * Paints the function-key bar into a pixel buffer and maps a horizontal position back to a key.
 * Drawing goes from the bar's background to each key's slot, then its number and label on top.
 * Both directions use kKeyBarSlot, so a click matches the slot drawn there.
 */
#include "KeyBar.h"

#include <charconv>
#include <iterator>

#include "Cp932.h"
#include "Font.h"
#include "Palette.h"

namespace console {
namespace {

constexpr std::uint32_t kBarBackground = 0xFF202028;
constexpr std::uint32_t kSlotBackground = 0xFF383844;
constexpr std::uint32_t kKeyNumber = 0xFF9090A0;

void DrawBarText(std::string_view text, int x, int y, std::uint32_t colour, std::uint32_t* out,
                 int pitch) {
    for (std::size_t pos = 0; pos < text.size();) {
        Cp932Char c = DecodeCp932(text, pos);
        // Stops before a character that would cross the canvas's right edge, as its pixels could
        // land in the next row.
        if (x + 8 * c.width > Canvas::kWidth) return;
        ForEachGlyphPixel(c.code, c.width,
                          [&](int gx, int gy) { out[(y + gy) * pitch + x + gx] = colour; });
        x += 8 * c.width;
        pos += c.length;
    }
}

}  // namespace

void DrawKeyBar(const Console& console, std::uint32_t* out, int pitch, PixelOrder order) {
    const std::uint32_t bar = InOrder(kBarBackground, order),
                        slot = InOrder(kSlotBackground, order);
    for (int y = 0; y < kKeyBarHeight; ++y)
        for (int x = 0; x < Canvas::kWidth; ++x) out[y * pitch + x] = bar;
    for (int key = 1; key <= Console::kFunctionKeys; ++key) {
        int left = (key - 1) * kKeyBarSlot;
        for (int y = 1; y < kKeyBarHeight - 1; ++y)
            for (int x = left + 1; x < left + kKeyBarSlot - 1; ++x) out[y * pitch + x] = slot;
        char number[4] = {'F'};
        // to_chars writes no terminating zero, so the name's length comes from the returned end: 2
        // for F1, 3 for F10.
        const char* end = std::to_chars(number + 1, std::end(number), key).ptr;
        const std::string_view name(number, static_cast<std::size_t>(end - number));
        DrawBarText(name, left + 2, 2, InOrder(kKeyNumber, order), out, pitch);
        DrawBarText(console.KeyLabel(key), left + 4 + 8 * static_cast<int>(name.size()), 2,
                    InOrder(kPalette[15], order), out, pitch);
    }
}

int KeyAtBarX(int x) {
    // Checked first because division rounds toward zero: x = -1 would otherwise count as key 1.
    if (x < 0 || x >= Canvas::kWidth) return 0;
    return x / kKeyBarSlot + 1;
}

}  // namespace console

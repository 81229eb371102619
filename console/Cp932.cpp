/*
 * Converts text between UTF-8 and code page 932 by table lookup. Both encoding functions share
 * Convert, which carries on past whatever has no code and reports the loss: ToCp932 aborts on it,
 * Cp932FromTypedText ignores it. Decoding steps through the bytes with DecodeCp932, looks up each
 * character's code point and appends it as UTF-8.
 */
#include "Cp932.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "FontData.h"
#include "text/Utf8.h"

namespace console {
namespace {

// The next code point of a UTF-8 text, or none for a malformed sequence
// (which is then skipped one byte at a time).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto point = text::CodePointAt(text, pos);
    pos += point ? point->length : 1;
    if (!point) return std::nullopt;
    return point->value;
}

// Binary search, so kFromUnicode must stay sorted by code point; lower_bound stops at the first
// entry not below cp, which may be a different character.
std::optional<std::uint16_t> CodeFor(char32_t cp) {
    const font_data::CodePair* begin = font_data::kFromUnicode;
    const font_data::CodePair* end = begin + font_data::kFromUnicodeCount;
    auto it = std::lower_bound(
        begin, end, cp, [](const font_data::CodePair& p, char32_t c) { return p.codePoint < c; });
    if (it == end || it->codePoint != cp) return std::nullopt;
    return it->code;
}

// Converts what it can; false if something had no code.
bool Convert(std::string_view utf8, std::string& out) {
    bool complete = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto cp = NextCodePoint(utf8, pos);
        auto code = cp ? CodeFor(*cp) : std::nullopt;
        if (!code) {
            // NextCodePoint has already moved pos, so skipping here cannot stall the loop, and the
            // text that follows is still converted.
            complete = false;
            continue;
        }
        if (*code > 0xFF) out += static_cast<char>(*code >> 8);
        out += static_cast<char>(*code & 0xFF);
    }
    return complete;
}

char32_t CodePointOf(const Cp932Char& c) {
    std::uint16_t point = 0;
    if (c.length == 1) {
        point = font_data::kNarrowCodePoint[c.code];
        // Byte 0 really is U+0000; the test for 0 below would turn it into U+FFFD.
        if (c.code == 0) return 0;
    } else {
        const int lead = c.code >> 8, trail = c.code & 0xFF;
        // Closes the gap between the two lead ranges: 0x9F gives row 30, 0xE0 row 31 and 0xFC row
        // 59.
        const int row = lead <= 0x9F ? lead - 0x81 : 31 + lead - 0xE0;
        point = font_data::kWideCodePoint[row * font_data::kTrailCount + (trail - 0x40)];
    }
    return point == 0 ? U'\uFFFD' : point;
}

}  // namespace

std::string Utf8FromCp932(std::string_view cp932) {
    std::string out;
    for (std::size_t pos = 0; pos < cp932.size();) {
        Cp932Char c = DecodeCp932(cp932, pos);
        const char32_t point = CodePointOf(c);
        text::AppendUtf8(point, out);
        // An unmapped pair leaves an ASCII trail byte to be read as itself.
        const bool asciiTrail = c.length == 2 && (c.code & 0xFF) < 0x80;
        pos += point == U'\uFFFD' && asciiTrail ? 1 : c.length;
    }
    return out;
}

std::string ToCp932(std::string_view utf8) {
    std::string out;
    if (!Convert(utf8, out)) {
        std::fprintf(stderr, "internal error: text not representable in code page 932\n");
        std::abort();
    }
    return out;
}

std::string Cp932FromTypedText(std::string_view utf8) {
    std::string out;
    Convert(utf8, out);
    return out;
}

}  // namespace console

// Code page 932 texts: splitting a byte string into characters, and turning
// UTF-8 into code page 932 and back by Windows-31J, as the WHATWG Encoding
// Standard's Shift_JIS maps it (tables generated at build time).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct Cp932Char {
    std::uint16_t code;  // the byte, or lead << 8 | trail for a two-byte character
    int width;           // cells: 1 half-width, 2 full-width
    std::size_t length;  // bytes taken from the text
};

constexpr bool IsLeadByte(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsTrailByte(std::uint8_t b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The character at text[pos] (pos < text.size()). A lead byte without a trail
// byte after it stands alone as one half-width cell; nothing past the end is read.
constexpr Cp932Char DecodeCp932(std::string_view text, std::size_t pos) {
    auto lead = static_cast<std::uint8_t>(text[pos]);
    if (IsLeadByte(lead) && pos + 1 < text.size()) {
        auto trail = static_cast<std::uint8_t>(text[pos + 1]);
        if (IsTrailByte(trail)) return {static_cast<std::uint16_t>(lead << 8 | trail), 2, 2};
    }
    return {lead, 1, 1};
}

// Converts UTF-8 to code page 932. Every text the program converts is known to
// be representable, so a failure is a programmer's mistake and aborts.
std::string ToCp932(std::string_view utf8);

// Converts what the keyboard typed; characters outside code page 932, and
// bytes that are no UTF-8 (overlong forms, surrogates), are dropped.
std::string Cp932FromTypedText(std::string_view utf8);

// Converts code page 932 back to UTF-8, for what is read aloud; a code with no
// character in the tables becomes U+FFFD, and an ASCII byte after an
// unmapped lead is read as itself (as WHATWG's decoder reads it).
std::string Utf8FromCp932(std::string_view cp932);

}  // namespace console

// UTF-8, read and written the one way every part of the program does: the
// console's code page 932, the packs' words, their layout and renderers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The bytes of the character a byte starts; 1 for a byte that starts none.
// For texts known to be UTF-8, as the program's own words are.
constexpr std::size_t CharacterLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// The bytes of the character at `at`, never past the text's end.
constexpr std::size_t CharacterLengthAt(std::string_view text, std::size_t at) {
    const std::size_t length = CharacterLength(static_cast<unsigned char>(text[at]));
    return length < text.size() - at ? length : text.size() - at;
}

// Where the character that holds the byte at `at` starts.
constexpr std::size_t CharacterStart(std::string_view text, std::size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

struct CodePoint {
    char32_t value;
    std::size_t length;  // its bytes
};

// The code point at `at`; none for bytes that are no UTF-8: a broken
// sequence, an overlong form (C0 B1 for "1"), a surrogate or a point beyond
// Unicode, each of which would let a byte in by a side door.
constexpr std::optional<CodePoint> CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size() - at) return std::nullopt;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kShortest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return std::nullopt;
    return CodePoint{value, length};
}

inline void AppendUtf8(char32_t value, std::string& out) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | value >> 6);
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | value >> 12);
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | value >> 18);
        out += static_cast<char>(0x80 | (value >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (value >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

}  // namespace text

// Code page 932 tables generated at build time: the bitmap glyphs, from the
// unifont package, so that the program needs no font file at run time; and the
// mapping to and from Unicode (Windows-31J, tools/windows-31j.txt).
#pragma once

#include <cstddef>
#include <cstdint>

namespace console::font_data {

// Half-width glyphs, 8 × 16, one byte a row, indexed by the single byte.
extern const std::uint8_t kNarrow[256][16];
extern const bool kNarrowPresent[256];
// The code point each byte decodes to; 0 for none (but for byte 0 itself).
extern const std::uint16_t kNarrowCodePoint[256];

// Full-width glyphs, 16 × 16, two bytes a row. kWideIndex maps a lead/trail
// pair (see Cp932.h) to 1 + its glyph's place in kWide; 0 means no character.
inline constexpr int kLeadCount = 60;
inline constexpr int kTrailCount = 189;
extern const std::uint16_t kWideIndex[kLeadCount * kTrailCount];
extern const std::uint8_t kWide[][32];
// The code point each lead/trail pair decodes to; 0 for none.
extern const std::uint16_t kWideCodePoint[kLeadCount * kTrailCount];

// What the encoder gives, sorted by code point; code as Cp932Char::code.
struct CodePair {
    std::uint32_t codePoint;
    std::uint16_t code;
};
extern const CodePair kFromUnicode[];
extern const std::size_t kFromUnicodeCount;

}  // namespace console::font_data

// Code page 932: decoding byte strings, the system converter, and the glyphs.
#include "console/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>

#include "console/Font.h"

namespace {

using console::DecodeCp932;
using console::ToCp932;

TEST(Cp932, DecodesOneCharacterAtATime) {
    struct Case {
        std::string text;
        std::uint16_t code;
        int width;
        std::size_t length;
    };
    const Case cases[] = {
        {"A", 'A', 1, 1},           {"\xB1", 0xB1, 1, 1},  // half-width katakana
        {"\x81\x5C", 0x815C, 2, 2},                        // trail byte that looks like a backslash
        {"\x83\x7C", 0x837C, 2, 2},                        // trail byte that looks like '|'
        {"\x95\x40", 0x9540, 2, 2},                        // trail byte that looks like '@'
        {"\x81", 0x81, 1, 1},      // lead byte at the end: nothing past it is read
        {"\x81\x7F", 0x81, 1, 1},  // 0x7F is no trail byte
        {"\x81\x0D", 0x81, 1, 1},   {"\xA0", 0xA0, 1, 1},
    };
    for (const Case& c : cases) {
        auto decoded = DecodeCp932(c.text, 0);
        EXPECT_EQ(decoded.code, c.code) << c.text;
        EXPECT_EQ(decoded.width, c.width) << c.text;
        EXPECT_EQ(decoded.length, c.length) << c.text;
    }
}

TEST(Cp932, ConvertsTheProgramsCharactersWithTheSystemConverter) {
    EXPECT_EQ(ToCp932("―"), "\x81\x5C");
    EXPECT_EQ(ToCp932("－"), "\x81\x7C");
    EXPECT_EQ(ToCp932("ー"), "\x81\x5B");
    EXPECT_EQ(ToCp932("１"), "\x82\x50");
    EXPECT_EQ(ToCp932("　"), "\x81\x40");
    EXPECT_EQ(ToCp932("PF7"), "PF7");
    EXPECT_EQ(console::Cp932FromTypedText("a€１"), "a\x82\x50")
        << "what the code page lacks is dropped";
}

TEST(Font, GlyphsComeFromTheFontAndGapsGetAVisibleReplacement) {
    auto blank = [](const std::uint8_t* rows, int bytes) {
        for (int i = 0; i < bytes; ++i)
            if (rows[i]) return false;
        return true;
    };
    const std::uint8_t* narrowReplacement = console::NarrowGlyph(0x80);
    const std::uint8_t* wideReplacement = console::WideGlyph(0x8540);  // unassigned
    EXPECT_FALSE(blank(narrowReplacement, 16));
    EXPECT_FALSE(blank(wideReplacement, 32));
    EXPECT_EQ(console::NarrowGlyph(0xFD), narrowReplacement);
    EXPECT_NE(std::memcmp(console::NarrowGlyph('A'), narrowReplacement, 16), 0);
    EXPECT_NE(std::memcmp(console::WideGlyph(0x82A0), wideReplacement, 32), 0);
    EXPECT_TRUE(blank(console::NarrowGlyph(' '), 16));
    EXPECT_TRUE(blank(console::WideGlyph(0x8140), 32)) << "the full-width blank shows the canvas";
}

TEST(Font, FullWidthCharactersFillBothCellsEvenFromHalfWidthGlyphs) {
    // The horizontal bar of the title rules: its line must run across both cells.
    const std::uint8_t* bar = console::WideGlyph(0x815C);
    bool left = false, right = false;
    for (int y = 0; y < 16; ++y) {
        left |= bar[2 * y] == 0xFF;
        right |= bar[2 * y + 1] == 0xFF;
    }
    EXPECT_TRUE(left && right);
}

}  // namespace

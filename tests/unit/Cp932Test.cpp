// Code page 932: decoding byte strings, the conversions from UTF-8 and back,
// and the glyphs. (The whole mapping is checked against Python's codec by
// cp932_reference.py.)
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

TEST(Cp932, ConvertsTheProgramsCharactersByWindows31J) {
    EXPECT_EQ(ToCp932("―"), "\x81\x5C");
    EXPECT_EQ(ToCp932("－"), "\x81\x7C");
    EXPECT_EQ(ToCp932("ー"), "\x81\x5B");
    EXPECT_EQ(ToCp932("１"), "\x82\x50");
    EXPECT_EQ(ToCp932("　"), "\x81\x40");
    EXPECT_EQ(ToCp932("PF7"), "PF7");
    EXPECT_EQ(console::Cp932FromTypedText("a€１"), "a\x82\x50")
        << "what the code page lacks is dropped";
}

// Typed text is taken as strict UTF-8: a byte sequence that is no character
// must not turn into one.
TEST(Cp932, TypedTextRejectsWhatIsNoUtf8) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"overlong 1", "\xC0\xB1", ""},
        {"overlong carriage return", "\xC0\x8D", ""},
        {"overlong 9 in three bytes", "\xE0\x80\xB9", ""},
        {"overlong in four bytes", "\xF0\x80\x80\xB1", ""},
        {"a surrogate", "\xED\xA0\x80", ""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", ""},
        {"a lone continuation byte",
         "\x80"
         "1",
         "1"},
        {"a cut sequence before a digit",
         "\xE3\x81"
         "9",
         "9"},
        {"the digits themselves", "19", "19"},
        {"full-width one is its own code, not 1", "１", "\x82\x50"},
        {"wave dash, as Windows-31J encoders take it", "〜", "\x81\x60"},
        {"minus sign", "−", "\x81\x7C"},
        {"em dash", "—", "\x81\x5C"},
        {"cent, pound, not", "¢£¬", "\x81\x91\x81\x92\x81\xCA"},
        {"double vertical line", "‖", "\x81\x61"},
        {"yen sign and overline", "¥‾", "\x5C\x7E"},
        {"half-width katakana", "ｱ", "\xB1"},
        {"an NEC-selected IBM character takes its IBM code", "纊", "\xFA\x5C"},
    };
    for (const Case& c : cases) EXPECT_EQ(console::Cp932FromTypedText(c.utf8), c.cp932) << c.what;
}

TEST(Cp932, EveryCodeReadsBackAsItsCharacter) {
    struct Case {
        std::string cp932;
        std::string utf8;
    };
    const Case cases[] = {
        {"\xED\x40", "纊"},       // an NEC-selected IBM row, never encoded, still read
        {"\x87\x90", "≒"},        // an NEC row 13 twin of 0x81E0
        {"\xEE\xF9", "￢"},       // a third code of ¬'s full-width form
        {"\x81\x60", "～"},       // Windows' full-width tilde
        {"\x5C", "\\"},           // ASCII
        {"\xF0\x40", "\uE000"},   // user-defined
        {"\xA0", "\uFFFD"},       // no character
        {"\x85\x40", "\uFFFD@"},  // unmapped: its ASCII trail is read as itself
        {"\x85\x9F", "\uFFFD"},   // and any other trail goes with it
    };
    for (const Case& c : cases) EXPECT_EQ(console::Utf8FromCp932(c.cp932), c.utf8) << c.utf8;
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

// The start screen as the program first draws it.
#include <gtest/gtest.h>

#include "SimulationHarness.h"

namespace {

using namespace testing_support;

// Runs the program with no key scripted, so that RunProgram stops at the first key wait with
// Outcome::Idle, and then reads what has been set up by that point. Each test makes this run for
// itself and asserts the outcome first, since its expectations mean nothing for a program that
// stopped elsewhere. Text cells and canvas pixels are separate layers, so a text is looked up by
// column and row, while outlines and the large numbers are looked up by pixel.
class StartScreen : public SimulationTest {};

TEST_F(StartScreen, TextsStandInTheirCellsAndColours) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    struct Line {
        int column, row;
        const char* bytes;  // code page 932
        int colour;
    };
    // Texts that share a row abut: on row 10 the first takes columns 50 to 55, the second 56 to
    // 59, and the third starts at 60. Changing the length of one means moving those behind it.
    const Line lines[] = {
        {43, 0,
         "\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c"
         "\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c" /* ――――――――――――――――― */,
         7},
        {43, 1,
         "\x81@\x81@  \x8b\xca\x93\xcb\x82\xab\x83V\x83~\x83\x85\x83\x8c\x81|\x83V\x83\x87\x83\x93 "
         "\x81@ \x81@" /* 　　  玉突きシミュレ－ション 　 　 */,
         7},
        {43, 2,
         "\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c"
         "\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c\x81\x5c" /* ――――――――――――――――― */,
         7},
        {45, 4,
         "\x81\xaa\x81\xa8\x83L\x81|\x82\xf0\x8eg\x82\xc1\x82\xc4\x81"
         "A" /* ↑→キ－を使って、 */,
         5},
        {48, 5,
         "\x92\xb7\x95\xfb\x8c`"
         "\x82\xcc\x91\xe5\x82\xab\x82\xb3\x82\xf0\x95\xcf\x82\xa6\x82\xdc\x82\xb5\x82\xe5\x82\xa4"
         "\x81"
         "B" /* 長方形の大きさを変えましょう。 */,
         5},
        {45, 6,
         "\x91\xe5\x82\xab\x82\xb3\x82\xaa\x8c\x88\x82\xdc\x82\xc1\x82\xbd\x82\xe7\x81"
         "A" /* 大きさが決まったら、 */,
         5},
        {48, 7,
         "\x83\x8a\x83^\x81|\x83\x93\x83L\x81|"
         "\x82\xf0\x89\x9f\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81"
         "B" /* リタ－ンキ－を押して下さい。 */,
         5},
        {50, 10, "\x91\xac\x82\xb3\x81@" /* 速さ　 */, 7},
        {56, 10, "\x91\xac\x82\xa2" /* 速い */, 4},
        {60, 10, "\x81@\x81iPF7\x82\xc5\x95\xcf\x8dX\x81j" /* 　（PF7で変更） */, 7},
        {50, 11, "\x95\xfb\x8a\xe1\x81@" /* 方眼　 */, 7},
        {56, 11, "\x82\xa0\x82\xe8" /* あり */, 4},
        {60, 11, "\x81@\x81iPF8\x82\xc5\x95\xcf\x8dX\x81j" /* 　（PF8で変更） */, 7},
        {50, 12, "\x8bO\x90\xd5\x81@" /* 軌跡　 */, 7},
        {56, 12, "\x82\xa0\x82\xe8" /* あり */, 4},
        {60, 12, "\x81@\x81iPF9\x82\xc5\x95\xcf\x8dX\x81j" /* 　（PF9で変更） */, 7},
        {50, 15, "\x8aJ\x8en\x8e\x9e\x8d\x8f" /* 開始時刻 */, 6},
        {65, 15, "\x8fI\x97\xb9\x8e\x9e\x8d\x8f" /* 終了時刻 */, 6},
        {45, 18,
         "\x92\x86\x92"
         "f\x82\xb7\x82\xe9\x8e\x9e\x82\xcd\x81"
         "A" /* 中断する時は、 */,
         6},
        {50, 19,
         "\x82o\x82"
         "e\x82P\x82O\x82\xf0\x89\x9f\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81"
         "B" /* ＰＦ１０を押してください。 */,
         6},
        {58, 23, "By N.Kirove & D.Umbal", 7},
    };
    for (const Line& line : lines) {
        const std::string expected = line.bytes;
        // Bytes and screen columns are counted apart: pos advances by the length of a character,
        // columns by its width. 速い is two characters of width 2, so four cells are compared.
        std::size_t columns = 0;
        for (std::size_t pos = 0; pos < expected.size();
             pos += console::DecodeCp932(expected, pos).length)
            columns += console::DecodeCp932(expected, pos).width;
        EXPECT_EQ(Text(line.column, line.row, columns), expected) << line.bytes;
        // The colour belongs to the cell, so both halves of a full-width character are checked.
        for (int c = line.column; c < line.column + static_cast<int>(columns); ++c)
            EXPECT_EQ(con.GetText().Cell(c, line.row).colour, line.colour)
                << line.bytes << " column " << c;
        // Nothing stands right before or after a text on its row but the panel's own parts.
        if (line.row != 10 && line.row != 11 && line.row != 12 && line.row != 15) {
            // Covers column 0 up to the cell before the text. The rows left out hold several texts
            // each, so a later one has an earlier one on its left, as the text at column 65 of row
            // 15 has the one at 50.
            EXPECT_EQ(Text(0, line.row, line.column), std::string(line.column, ' ')) << line.bytes;
        }
    }
    EXPECT_EQ(Text(0, 16, 80), std::string(80, ' ')) << "no times yet";
    EXPECT_EQ(Text(0, 21, 80), std::string(80, ' ')) << "no end prompt";
    EXPECT_EQ(con.CurrentColour(), 6);
}

TEST_F(StartScreen, FunctionKeysAreLabelledBoundAndEnabled) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    // Unused keys have a label of four blanks, not an empty one; the labels of keys 7 to 10 fill
    // the same four columns with two full-width characters.
    for (int key = 1; key <= 6; ++key) EXPECT_EQ(con.KeyLabel(key), "    ");
    EXPECT_EQ(con.KeyLabel(7), "\x91\xac\x82\xb3" /* 速さ */);
    EXPECT_EQ(con.KeyLabel(8), "\x95\xfb\x8a\xe1" /* 方眼 */);
    EXPECT_EQ(con.KeyLabel(9), "\x8bO\x90\xd5" /* 軌跡 */);
    EXPECT_EQ(con.KeyLabel(10), "\x8fI\x97\xb9" /* 終了 */);
    for (int key = 7; key <= 10; ++key) EXPECT_TRUE(con.GetTraps().Enabled(key));
}

TEST_F(StartScreen, StateHasItsStartingValues) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    EXPECT_EQ(s().MM, 30);
    EXPECT_EQ(s().SX, 40);
    EXPECT_EQ(s().SY, 370);
    // The far corner follows from the start corner, the cell size and the cell counts: 40 + 30 * 1
    // = 70 across and 370 - 30 * 1 = 340 upwards, as y grows downwards.
    EXPECT_EQ(s().EX, 70);
    EXPECT_EQ(s().EY, 340);
    EXPECT_EQ(s().YOKO, 1);
    EXPECT_EQ(s().TATE, 1);
    EXPECT_EQ(s().SP, 0);
    // The flags do not share one starting value: HO starts at 1 and KISEKI at 0, while rows 11 and
    // 12 of the panel both show あり.
    EXPECT_EQ(s().HO, 1);
    EXPECT_EQ(s().KISEKI, 0);
    EXPECT_EQ(s().YokoText, " 1");
    EXPECT_EQ(s().TateText, " 1");
    EXPECT_EQ(s().S1, "\x91\xac\x82\xa2" /* 速い */);
    EXPECT_EQ(s().S2, "\x92x\x82\xa2" /* 遅い */);
    EXPECT_EQ(s().S3, "\x82\xa0\x82\xe8" /* あり */);
    EXPECT_EQ(s().S4, "\x82\xc8\x82\xb5" /* なし */);
}

// The table is its border alone: three outlines, no grid, no corner marker, no ball.
TEST_F(StartScreen, TableAreaHoldsOnlyTheBorderOfTheOneByOneTable) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    // The window compared below starts under the large numbers, which end at y 39, and is wide
    // enough for a nine by nine table, whose border reaches x 40 + 30 * 9 + 5 = 315.
    console::Canvas expected;
    for (int l = 3; l <= 5; ++l) expected.BoxOutline(40 - l, 370 + l, 70 + l, 340 - l, 9);
    for (int y = 65; y <= 380; ++y)
        for (int x = 0; x <= 320; ++x)
            ASSERT_EQ(Pixel(x, y), expected.At(x, y)) << "at " << x << "," << y;
    // Fixed coordinates pin the outermost outline without going through BoxOutline: 40 - 5 and 340
    // - 5 give its top left corner, 70 + 5 and 370 + 5 its bottom right one. At x 34 the border
    // has ended.
    EXPECT_EQ(Pixel(35, 335), 9);
    EXPECT_EQ(Pixel(75, 375), 9);
    EXPECT_EQ(Pixel(34, 335), 0);
}

TEST_F(StartScreen, NumbersAndLabelsAreDrawnAsGraphics) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    // Counts the pixels of one colour in a rectangle that includes both corners. The tests ask for
    // none or some, so they fix where a number stands but not the shape of its digits.
    auto litIn = [&](int x1, int y1, int x2, int y2, int colour) {
        int lit = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) lit += Pixel(x, y) == colour;
        return lit;
    };
    EXPECT_EQ(litIn(65, 8, 80, 39, 11), 0) << "the leading blank of \" 1\"";
    EXPECT_GT(litIn(81, 8, 96, 39, 11), 0) << "the width digit";
    EXPECT_GT(litIn(191, 8, 206, 39, 11), 0) << "the height digit";
    EXPECT_GT(litIn(10, 20, 73, 35, 13), 0) << "the width label";
    EXPECT_GT(litIn(120, 20, 183, 35, 13), 0) << "the height label";
    // Equal counts for the whole canvas and for the strip holding both numbers mean that no pixel
    // of colour 11 lies outside the strip.
    EXPECT_EQ(litIn(0, 0, 639, 399, 11), litIn(65, 8, 206, 39, 11));
}

TEST_F(StartScreen, BoxesOutlineThePanelAndTheTimes) {
    ASSERT_EQ(RunProgram(), Outcome::Idle);
    // Four corners for each of two boxes, then the point halfway along the lower edge of the
    // second, (390 + 600) / 2 = 495. Only the first element names std::pair; the list takes its
    // type from it.
    for (auto [x, y] : {std::pair{390, 160},
                        {600, 160},
                        {390, 220},
                        {600, 220},
                        {390, 240},
                        {600, 240},
                        {390, 290},
                        {600, 290},
                        {495, 290}})
        EXPECT_EQ(Pixel(x, y), 15) << x << "," << y;
    // One pixel inside the corner is still 0, so the box is an outline and not filled.
    EXPECT_EQ(Pixel(391, 161), 0);
}

}  // namespace

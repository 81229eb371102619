// Text cells: placement of half- and full-width characters, the cursor after
// a print, cutting at the last column, replacement of what is no character.
#include "console/TextGrid.h"

#include <gtest/gtest.h>

#include "console/Cp932.h"

namespace {

using console::CellPart;
using console::TextGrid;
using console::ToCp932;

TEST(TextGrid, HalfAndFullWidthCharactersTakeOneAndTwoCells) {
    TextGrid grid;
    grid.Locate(10, 3);
    grid.Print("A" + ToCp932("速") + "b", 5, false);
    EXPECT_EQ(grid.Cell(10, 3).code, 'A');
    EXPECT_EQ(grid.Cell(10, 3).part, CellPart::Narrow);
    EXPECT_EQ(grid.Cell(11, 3).code, 0x91AC);
    EXPECT_EQ(grid.Cell(11, 3).part, CellPart::WideLeft);
    EXPECT_EQ(grid.Cell(12, 3).part, CellPart::WideRight);
    EXPECT_EQ(grid.Cell(13, 3).code, 'b');
    EXPECT_EQ(grid.Cell(13, 3).colour, 5);
    EXPECT_EQ(grid.Cell(14, 3).code, ' ');
}

TEST(TextGrid, CursorGoesToNextRowOrStaysBehindTheText) {
    TextGrid grid;
    grid.Locate(58, 23);
    grid.Print("By N.Kirove & D.Umbal", 7, true);
    EXPECT_EQ(grid.CursorColumn(), 79);
    EXPECT_EQ(grid.CursorRow(), 23);
    grid.Locate(56, 10);
    grid.Print(ToCp932("速い"), 4, false);
    EXPECT_EQ(grid.CursorColumn(), 0);
    EXPECT_EQ(grid.CursorRow(), 11);
    grid.Locate(0, 24);
    grid.Print("x", 7, false);
    grid.Print("y", 7, false);  // below the last row: nothing scrolls, nothing is written
    EXPECT_EQ(grid.RowText(24)[0], 'x');
}

TEST(TextGrid, PrintReplacesCellsAndBreaksHalvesOfWideCharacters) {
    TextGrid grid;
    grid.Locate(0, 0);
    grid.Print(ToCp932("あいう"), 7, false);
    grid.Locate(1, 0);
    grid.Print("x", 6, false);  // over the right half of あ and nothing else
    EXPECT_EQ(grid.Cell(0, 0).code, ' ');
    EXPECT_EQ(grid.Cell(1, 0).code, 'x');
    EXPECT_EQ(grid.Cell(2, 0).part, CellPart::WideLeft);
    grid.Locate(3, 0);
    grid.Print(ToCp932("え"), 6, false);  // right half of い, left half of う
    EXPECT_EQ(grid.Cell(2, 0).code, ' ');
    EXPECT_EQ(grid.Cell(2, 0).part, CellPart::Narrow);
    EXPECT_EQ(grid.Cell(5, 0).code, ' ');
    EXPECT_EQ(grid.RowText(0).substr(0, 6), " x " + ToCp932("え") + " ");
}

TEST(TextGrid, TextIsCutAtTheLastColumn) {
    TextGrid grid;
    grid.Locate(77, 2);
    grid.Print("ab" + ToCp932("漢") + "c", 7, true);
    EXPECT_EQ(grid.Cell(77, 2).code, 'a');
    EXPECT_EQ(grid.Cell(78, 2).code, 'b');
    EXPECT_EQ(grid.Cell(79, 2).code, ' ') << "a full-width character does not fit in one cell";
    EXPECT_EQ(grid.Cell(0, 3).code, ' ') << "nothing wraps";
}

TEST(TextGrid, InvalidBytesBecomeCellsOfTheirOwn) {
    TextGrid grid;
    grid.Locate(0, 0);
    // A lead byte whose follower is no trail byte, then a lead byte at the very end.
    grid.Print(std::string{'\x81', '\x20', 'z', '\xFF', '\x82'}, 7, false);
    EXPECT_EQ(grid.Cell(0, 0).code, 0x81);
    EXPECT_EQ(grid.Cell(0, 0).part, CellPart::Narrow);
    EXPECT_EQ(grid.Cell(1, 0).code, ' ');
    EXPECT_EQ(grid.Cell(2, 0).code, 'z');
    EXPECT_EQ(grid.Cell(3, 0).code, 0xFF);
    EXPECT_EQ(grid.Cell(4, 0).code, 0x82);
    EXPECT_EQ(grid.Cell(5, 0).code, ' ');
}

}  // namespace

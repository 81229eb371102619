// The 80 × 25 text layer laid over the canvas. Each cell holds a character and
// its colour; a full-width character takes two cells. Nothing scrolls, and a
// text that would run past column 79 is cut there.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

enum class CellPart : std::uint8_t { Narrow, WideLeft, WideRight };

struct TextCell {
    std::uint16_t code = ' ';  // as Cp932Char::code
    std::uint8_t colour = 7;
    CellPart part = CellPart::Narrow;
};

class TextGrid {
  public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    static constexpr int kCellHeight = 16;  // canvas rows a text row covers

    void Clear();
    void Locate(int column, int row);
    // Writes from the cursor on in the colour; then the cursor goes to the next
    // row's start, or stays right behind the text.
    void Print(std::string_view text, std::uint8_t colour, bool stay);

    const TextCell& Cell(int column, int row) const { return cells_[row * kColumns + column]; }
    int CursorColumn() const { return column_; }
    int CursorRow() const { return row_; }
    // The row's characters as code page 932 bytes (for tests and tools).
    std::string RowText(int row) const;

  private:
    TextCell& At(int column, int row) { return cells_[row * kColumns + column]; }
    void Blank(int column, int row);
    void Put(int column, TextCell cell);

    std::array<TextCell, kColumns * kRows> cells_{};
    int column_ = 0;
    int row_ = 0;
};

}  // namespace console

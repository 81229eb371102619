/*
 * Print decodes text at the cursor and stores it through Put, which keeps the halves of full-width
 * characters paired. The cursor may rest one past the last column or row, where Print's bounds
 * checks keep it from storing anything.
 */
#include "TextGrid.h"

#include <algorithm>

#include "Cp932.h"

namespace console {

void TextGrid::Clear() {
    cells_.fill(TextCell{});
    column_ = 0;
    row_ = 0;
}

void TextGrid::Locate(int column, int row) {
    column_ = std::clamp(column, 0, kColumns);
    row_ = std::clamp(row, 0, kRows);
}

void TextGrid::Blank(int column, int row) {
    At(column, row) = TextCell{};
}

// Writing over one half of a full-width character blanks its other half, so no
// half glyph is left behind.
void TextGrid::Put(int column, TextCell cell) {
    TextCell& old = At(column, row_);
    if (old.part == CellPart::WideLeft && column + 1 < kColumns) Blank(column + 1, row_);
    if (old.part == CellPart::WideRight && column > 0) Blank(column - 1, row_);
    At(column, row_) = cell;
}

void TextGrid::Print(std::string_view text, std::uint8_t colour, bool stay) {
    if (row_ < kRows) {
        for (std::size_t pos = 0; pos < text.size();) {
            Cp932Char c = DecodeCp932(text, pos);
            // A full-width character at column 79 would need 81 columns, so it is dropped whole,
            // along with the rest of the text.
            if (column_ + c.width > kColumns) break;
            if (c.width == 1) {
                Put(column_, {c.code, colour, CellPart::Narrow});
            } else {
                Put(column_, {c.code, colour, CellPart::WideLeft});
                // The first Put has already blanked an old right half here, so this one cannot
                // blank the new left half.
                Put(column_ + 1, {c.code, colour, CellPart::WideRight});
            }
            column_ += c.width;
            pos += c.length;
        }
    }
    if (!stay) {
        column_ = 0;
        row_ = std::min(row_ + 1, kRows);
    }
}

std::string TextGrid::RowText(int row) const {
    std::string text;
    for (int column = 0; column < kColumns; ++column) {
        const TextCell& cell = Cell(column, row);
        if (cell.part == CellPart::WideRight) continue;
        // Both halves hold the full code, so only the left one is read: 0x82A0 gives 0x82, then
        // 0xA0.
        if (cell.part == CellPart::WideLeft) text += static_cast<char>(cell.code >> 8);
        text += static_cast<char>(cell.code & 0xFF);
    }
    return text;
}

}  // namespace console

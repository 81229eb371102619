// Any bytes printed at any cursor in any colour: the text grid stays whole,
// with every full-width character's two halves side by side.
#include <cstdlib>

#include "FuzzInput.h"
#include "console/backends/HeadlessConsole.h"

// Places the cursor, sets a colour and prints a piece of the input until the bytes run out, then
// walks the text grid that is left. The checks come after Run returns, so they judge the final
// grid and not each print. A broken rule ends in abort, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    console::HeadlessConsole con;
    con.Run([&](console::Console& c) {
        while (!in.Empty()) {
            c.Locate(in.Float(), in.Float());
            c.SetColor(in.Float());
            const std::uint8_t length = in.Byte();
            // The + 1 keeps the length above 0, which Text would take as all the rest. A byte of
            // 200 asks for 200 % 96 + 1 = 9 bytes and, with its top bit set, stays on the row.
            c.Print(in.Text(length % 96 + 1),
                    length & 0x80 ? console::LineEnd::Stay : console::LineEnd::NextRow);
        }
    });
    const console::TextGrid& text = con.GetText();
    for (int row = 0; row < console::TextGrid::kRows; ++row)
        for (int column = 0; column < console::TextGrid::kColumns; ++column) {
            const console::TextCell& cell = text.Cell(column, row);
            const bool left = cell.part == console::CellPart::WideLeft;
            const bool right = cell.part == console::CellPart::WideRight;
            if (left && (column + 1 == console::TextGrid::kColumns ||
                         text.Cell(column + 1, row).part != console::CellPart::WideRight))
                std::abort();
            if (right &&
                (column == 0 || text.Cell(column - 1, row).part != console::CellPart::WideLeft))
                std::abort();
            if (cell.colour > 15) std::abort();
        }
    // A cursor equal to the column or row count is allowed: it stands just past the last cell.
    if (text.CursorColumn() < 0 || text.CursorColumn() > console::TextGrid::kColumns ||
        text.CursorRow() < 0 || text.CursorRow() > console::TextGrid::kRows)
        std::abort();
    return 0;
}

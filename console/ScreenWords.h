// What the screen says, in words, for a screen reader: what is new on the
// screen since it was last read, as UTF-8 lines from the top down. It follows
// the text grid and the graphics texts, not the program's state.
//
// A row of the text grid reads as pieces split at wide runs of blanks. A row
// whose pieces all stand under the headings of a row of two or more pieces
// reads as a table: each new piece with its heading ("開始時刻 10:23:45"); any
// other row with something new reads whole. Graphics texts that share a height read as one line,
// left to right. Rules, rows of blanks, and headings over a blank row (no
// values yet) are left out.
#pragma once

#include <string>
#include <vector>

#include "Console.h"

namespace console {

class ScreenWords {
  public:
    // False when nothing that can be read changed; otherwise NewLines() says
    // what did, one line each, joined by newlines.
    bool Update(const Console& console);
    const std::string& NewLines() const { return newLines_; }
    // The whole screen as read at the last update that found a change, new or not.
    const std::vector<std::string>& Lines() const { return lines_; }

    struct Piece {
        int top, column;  // canvas pixels, text columns
        std::string cp932;
        bool operator==(const Piece&) const = default;
    };

  private:
    std::string lastRaw_;
    std::vector<std::vector<Piece>> rows_;  // the text grid's rows, then the graphics lines
    std::vector<std::string> lines_;
    std::string newLines_;
};

}  // namespace console

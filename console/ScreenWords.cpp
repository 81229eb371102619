#include "ScreenWords.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "Cp932.h"

namespace console {
namespace {

using Piece = ScreenWords::Piece;
using Row = std::vector<Piece>;

constexpr std::uint16_t kIdeographicSpace = 0x8140;

// Pieces of a text row, split where four or more blank cells stand together;
// fewer read as one space.
constexpr int kGap = 4;
Row PiecesOfRow(const TextGrid& grid, int row) {
    Row pieces;
    // A row is 16 pixels high: top is in pixels, so that text rows and graphics texts sort
    // together.
    Piece piece{row * 16, 0, {}};
    int blanks = 0;
    for (int column = 0; column < TextGrid::kColumns; ++column) {
        const TextCell& cell = grid.Cell(column, row);
        if (cell.part == CellPart::WideRight) continue;
        const bool blank = cell.code == ' ' || cell.code == kIdeographicSpace;
        if (blank) {
            // A full-width blank covers two cells, so two of them already reach kGap.
            blanks += cell.part == CellPart::WideLeft ? 2 : 1;
            continue;
        }
        // "AB", three blanks and "C" give one piece "AB C"; with four blanks "C" starts a piece of
        // its own, at its own column. Blanks before the first character add nothing.
        if (blanks >= kGap && !piece.cp932.empty()) {
            pieces.push_back(piece);
            piece.cp932.clear();
        }
        if (piece.cp932.empty())
            piece.column = column;
        else if (blanks > 0)
            piece.cp932 += ' ';
        blanks = 0;
        if (cell.code > 0xFF) piece.cp932 += static_cast<char>(cell.code >> 8);
        piece.cp932 += static_cast<char>(cell.code & 0xFF);
    }
    if (!piece.cp932.empty()) pieces.push_back(piece);
    return pieces;
}

// In order, equal ones as they stood: the screen's few lines need no more,
// and the page carries no sorting library for them.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i)
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
}

// Graphics texts whose heights overlap, as one piece each, left to right.
std::vector<Row> GraphicsLines(const Console& console) {
    std::vector<std::vector<const GraphicsText*>> lines;
    for (const GraphicsText& t : console.GraphicsTexts()) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) {
            return std::any_of(l.begin(), l.end(), [&](const GraphicsText* o) {
                return t.y < o->bottom && o->y < t.bottom;
            });
        });
        if (line == lines.end())
            lines.push_back({&t});
        else
            line->push_back(&t);
    }
    std::vector<Row> rows;
    for (auto& line : lines) {
        InsertionSort(line,
                      [](const GraphicsText* a, const GraphicsText* b) { return a->x < b->x; });
        Piece piece{line.front()->y, line.front()->x / 8, {}};
        for (const GraphicsText* t : line) {
            piece.top = std::min(piece.top, t->y);
            piece.cp932 += (piece.cp932.empty() ? "" : " ") + t->text;
        }
        rows.push_back({piece});
    }
    return rows;
}

// A letter, a digit or a Japanese character; rules and symbols are no words.
bool HasWords(const std::string& cp932) {
    for (std::size_t pos = 0; pos < cp932.size();) {
        Cp932Char c = DecodeCp932(cp932, pos);
        pos += c.length;
        // The bound comes first because isalnum is defined only for unsigned char values and EOF,
        // and wide codes exceed them.
        const bool alnum = c.code < 0x80 && std::isalnum(c.code);
        const bool halfKana = c.code >= 0xA6 && c.code <= 0xDF;
        const bool wide = c.width == 2 && (c.code >> 8) >= 0x82;  // 0x81xx: the symbols
        if (alnum || halfKana || wide) return true;
    }
    return false;
}

// Texts in code page 932 as one UTF-8 line, each run of spaces one space.
std::string Folded(const std::string& cp932) {
    std::string folded;
    for (char c : cp932)
        if (c != ' ' || (!folded.empty() && folded.back() != ' ')) folded += c;
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return Utf8FromCp932(folded);
}

std::string Joined(const Row& row) {
    std::string cp932;
    for (const Piece& p : row) cp932 += ' ' + p.cp932;
    return Folded(cp932);
}

const Piece* PieceAt(const Row& row, int column) {
    auto it =
        std::find_if(row.begin(), row.end(), [&](const Piece& p) { return p.column == column; });
    return it == row.end() ? nullptr : &*it;
}

}  // namespace

bool ScreenWords::Update(const Console& console) {
    // The raw texts first: reading them out costs more than comparing them.
    std::string raw;
    for (int row = 0; row < TextGrid::kRows; ++row) raw += console.GetText().RowText(row) + '\n';
    for (const GraphicsText& t : console.GraphicsTexts())
        raw += std::to_string(t.x) + ',' + std::to_string(t.y) + ':' + t.text + '\n';
    if (raw == lastRaw_) return false;
    lastRaw_ = std::move(raw);

    std::vector<Row> rows;
    for (int row = 0; row < TextGrid::kRows; ++row) {
        Row pieces = PiecesOfRow(console.GetText(), row);
        std::erase_if(pieces, [](const Piece& p) { return !HasWords(p.cp932); });
        rows.push_back(std::move(pieces));
    }
    const std::size_t textRows = rows.size();
    for (Row& line : GraphicsLines(console))
        if (HasWords(line.front().cp932)) rows.push_back(std::move(line));

    auto isNew = [&](const Piece& p) {
        return std::none_of(rows_.begin(), rows_.end(), [&](const Row& old) {
            return std::find(old.begin(), old.end(), p) != old.end();
        });
    };
    // By height on the screen: each line, and whether it is new.
    struct Line {
        int top;
        std::string text;
        bool isNew;
    };
    std::vector<Line> read;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.empty()) continue;
        const bool textRow = r < textRows;
        const Row* above = r > 0 && textRow ? &rows[r - 1] : nullptr;
        const bool table =
            above && above->size() >= 2 && std::all_of(row.begin(), row.end(), [&](const Piece& p) {
                return PieceAt(*above, p.column) != nullptr;
            });
        // Headings over a blank row have no values yet: they are read with them.
        const bool headings =
            !table && textRow && row.size() >= 2 && r + 1 < textRows && rows[r + 1].empty();
        if (headings) continue;
        if (!table) {
            read.push_back(
                {row.front().top, Joined(row), std::any_of(row.begin(), row.end(), isNew)});
            continue;
        }
        for (const Piece& p : row)
            read.push_back(
                {p.top, Folded(PieceAt(*above, p.column)->cp932 + ' ' + p.cp932), isNew(p)});
    }
    rows_ = std::move(rows);
    InsertionSort(read, [](const Line& a, const Line& b) { return a.top < b.top; });
    lines_.clear();
    newLines_.clear();
    for (const Line& line : read) {
        lines_.push_back(line.text);
        if (line.isNew) newLines_ += (newLines_.empty() ? "" : "\n") + line.text;
    }
    return !newLines_.empty();
}

}  // namespace console

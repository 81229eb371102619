// How the worksheets are laid out: each table's grid with its name above,
// its bounce numbers around and its question block below, in rows, on
// pages that share one square size each. The answer pages repeat the same
// places. All lengths in points.
#pragma once

#include <array>
#include <vector>

#include "PageGeometry.h"
#include "lesson/model/FigureNames.h"
#include "lesson/model/TableOutcome.h"

namespace lesson::pages {

// Where a table's grid stands and the side of its squares.
struct PlacedTable {
    int page;  // 0 for the first worksheet page
    double left, top, cell;
};
// What the first page opens with: the words of the lesson (the pupils'), or
// tables from the top (the answers').
enum class Opening { Terms, Tables };
// In the tables' order, each on the first page that can take it.
std::vector<PlacedTable> LayOutWorksheets(const std::vector<TableOutcome>& tables,
                                          Language language = Language::Japanese,
                                          Opening opening = Opening::Terms);

inline constexpr double kLabelHeight = 13 * kMm;  // the table's name, above the bounce numbers
inline constexpr double kBelowTable = 8 * kMm;    // bounce numbers under the bottom wall
// A box holds the longest answer (右下, "bottom right") with room for a
// child's hand, and the labels stand on one line at the pupils' size. One
// column of boxes: the prediction, or the answer.
struct BlockSizes {
    double label, box;
};
inline BlockSizes BlockFor(Language language) {
    return language == Language::Japanese ? BlockSizes{28 * kMm, 24 * kMm}
                                          : BlockSizes{20 * kMm, 28 * kMm};
}
inline constexpr double kBoxHeight = 10 * kMm;

// The lesson's words beside the example table, whose picture fits this box.
inline constexpr double kExampleWidth = 36 * kMm, kExampleHeight = 24 * kMm;
// The corner map: its squares stand this far right of the margin, after the
// heights' numbers; each square's mark is this share of its side, on a
// white disc of that share.
inline constexpr double kMapLeft = 22 * kMm;
inline constexpr double kMapMarkShare = 0.36, kMapDiscShare = 0.3;
// Column widths in millimetres, 180 in all: the results (each head fits its
// column at 10 pt, on two lines at most) and the large tables' question.
inline constexpr std::array<double, 9> kResultsColumns{14, 14, 24, 20, 18, 18, 20, 26, 26};
inline constexpr std::array<double, 5> kLargeTablesColumns{24, 28, 30, 30, 68};
// Beside the boxes of a table the program cannot size: its note, at the pupils' size.
inline constexpr double kBeyondNoteWidth = 42 * kMm;
inline constexpr double kRowPitch = 11 * kMm;
inline constexpr double kBlockHeight = 6 * kMm + 3 * kRowPitch;

// Where a table's questions stand: the head over its boxes, then each
// question's row, its label and its answer set down into the box.
struct QuestionRows {
    double head;
    double Row(int i) const { return head + 6 * kMm + i * kRowPitch; }
    static constexpr double kLabelDrop = 2.8 * kMm, kAnswerDrop = 2.2 * kMm;
};
inline QuestionRows QuestionRowsOf(const TableOutcome& t, const PlacedTable& place) {
    return {place.top + t.height * place.cell + kBelowTable};
}

}  // namespace lesson::pages

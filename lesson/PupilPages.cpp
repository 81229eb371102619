// The pages pupils get: worksheets, the record, the map to mark and the
// questions. With answers, the worksheets become the teacher's answer pages
// and the map the filled one.
#include <algorithm>
#include <cmath>
#include <map>

#include "Pages.h"

namespace lesson::pages {
namespace {

constexpr double kLabelHeight = 13 * kMm;  // the table's name, above the bounce numbers
constexpr double kBelowTable = 8 * kMm;    // bounce numbers under the bottom wall
constexpr double kQuestionLabel = 26 * kMm;
// The pitch of the rows is 1 mm more than the height of a box, which leaves the gap between them.
constexpr double kBoxWidth = 24 * kMm, kBoxHeight = 9 * kMm, kBoxGap = 2 * kMm;
constexpr double kRowPitch = 10 * kMm;
// The 5 mm hold the two headings over the boxes, making 35 mm in all. LayOutWorksheets reserves
// this height, so it has to follow what Questions draws.
constexpr double kBlockHeight = 5 * kMm + 3 * kRowPitch;

// Strokes in the current colour; the line width stays set on the context afterwards.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width = 0.8) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double width, double height, double line = 0.8) {
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, x, y, width, height);
    cairo_stroke(cr);
}

// Each question with a prediction box and a result box side by side; the
// answers go into the result boxes.
void Questions(cairo_t* cr, const TableOutcome& t, double left, double top, bool answers,
               Language language) {
    // This overload fills in one table's block on a worksheet; the one with fewer parameters draws
    // the whole page of questions.
    const Words& w = WordsFor(language);
    const double prediction = left + kQuestionLabel, result = prediction + kBoxWidth + kBoxGap;
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, w.prediction, prediction + kBoxWidth / 2, top, 8.5, Align::Centre);
    DrawText(cr, w.result, result + kBoxWidth / 2, top, 8.5, Align::Centre);
    const std::string values[] = {CornerName(t.corner, language), std::to_string(t.bounces.size()),
                                  std::to_string(t.squares)};
    const char* labels[] = {w.corner, w.bounces, w.squares};
    for (int i = 0; i < 3; ++i) {
        // The boxes start 5, 15 and 25 mm below top, and the last ends at 34 mm, inside
        // kBlockHeight.
        const double y = top + 5 * kMm + i * kRowPitch;
        // Undoes the answer colour left by the row before.
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, labels[i], left, y + 2.8 * kMm, 9.5);
        Box(cr, prediction, y, kBoxWidth, kBoxHeight);
        Box(cr, result, y, kBoxWidth, kBoxHeight);
        // The prediction boxes stay empty on the teacher's pages too, since a prediction has no
        // single right entry.
        if (answers) {
            cairo_set_source_rgb(cr, kCornerColour.r, kCornerColour.g, kCornerColour.b);
            DrawText(cr, values[i], result + kBoxWidth / 2, y + 2.2 * kMm, 12, Align::Centre);
        }
    }
}

// The words of the lesson, once, with the worked 2 × 1 example.
void Terms(cairo_t* cr, double top, Language language) {
    // Draws inside a frame of fixed height, kTermsHeight, which LayOutWorksheets leaves free on
    // the first page. Longer words need a larger kTermsHeight, or they run over the frame and into
    // the tables.
    const Words& w = WordsFor(language);
    const TableOutcome example = Describe(PathOf(2, 1));
    const double left = kMargin, width = kPageWidth - 2 * kMargin;
    // Placed from the right edge: two squares of 8 mm and 8 mm of room put the picture 171 mm from
    // the left of the page.
    const double pictureCell = 8 * kMm, pictureLeft = left + width - 2 * pictureCell - 8 * kMm;
    // The text ends before the example's name, which stands left of its picture.
    const double labelLeft = pictureLeft - 14 * kMm, textWidth = labelLeft - left - 7 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = top + 3 * kMm;
    y += DrawText(cr, w.termsHeading, left + 4 * kMm, y, 11, Align::Left, 0, true) + 1.5 * kMm;
    // DrawText returns the height it used, so each line starts below the one before however often
    // that one wrapped. The values fill the {} marks of workedExample in order, so a translation
    // has to keep that order.
    for (const std::string& line :
         {std::string(w.termsIntro), std::string(w.termBounces), std::string(w.termSquares),
          Format(w.workedExample,
                 {SizeName(2, 1), CornerName(example.corner, language),
                  std::to_string(example.bounces.size()), std::to_string(example.squares)})})
        y += DrawText(cr, line, left + 4 * kMm, y, 9.5, Align::Left, textWidth) + 1.2 * kMm;
    const double pictureTop = top + 16 * kMm;
    DrawText(cr, SizeName(2, 1), labelLeft, pictureTop + 1 * kMm, 9.5, Align::Left, 0, true);
    DrawTable(cr, example, pictureLeft, pictureTop, pictureCell, Picture::Answer);
    // DrawTable may leave another colour set, and the frame is black.
    cairo_set_source_rgb(cr, 0, 0, 0);
    Box(cr, left, top, width, kTermsHeight, 0.6);
}

}  // namespace

// The height kept for the hint is fixed and not measured: the hint starts 33 mm down the page and
// the content at 47 mm. LayOutWorksheets counts on that position without calling this.
double Heading(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
               Language language) {
    const Words& w = WordsFor(language);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, title, kMargin, kContentTop, 17, Align::Left, 0, true);
    if (nameField) {
        const double x = kPageWidth - kMargin - 70 * kMm, y = kContentTop + 8 * kMm;
        DrawText(cr, w.name, x, y - 5 * kMm, 10);
        Line(cr, x + 12 * kMm, y, kPageWidth - kMargin, y);
    }
    // With no hint the content moves up to 36 mm, which gives the page of questions 11 mm more.
    if (hint.empty()) return kContentTop + 14 * kMm;
    DrawText(cr, hint, kMargin, kContentTop + 11 * kMm, 10, Align::Left, kPageWidth - 2 * kMargin);
    return kBodyTop;
}

// Draws one page and does not end it; that is left to the caller. The places must come from
// LayOutWorksheets for the same tables, as the two lists are read by the same index.
void Worksheet(cairo_t* cr, const std::vector<TableOutcome>& tables,
               const std::vector<PlacedTable>& places, int page, bool answers, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, answers ? w.answers : w.worksheet,
                               answers ? w.answersHint : w.worksheetHint, !answers, language);
    // The layout starts the first page's tables at 132 mm to make room for this: 47 for the
    // heading, 80 for the words and 5 between.
    if (page == 0) Terms(cr, top, language);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Goes through all tables for each page, so nothing has to be remembered from one page to
        // the next.
        if (places[i].page != page) continue;
        const TableOutcome& t = tables[i];
        const PlacedTable& place = places[i];
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), place.left, place.top - kLabelHeight, 12,
                 Align::Left, 0, true);
        DrawTable(cr, t, place.left, place.top, place.cell,
                  answers ? Picture::Answer : Picture::Blank);
        // The offset matches the sum in LayOutWorksheets; if one changes without the other, the
        // boxes run into the next row.
        Questions(cr, t, place.left, place.top + t.height * place.cell + kBelowTable, answers,
                  language);
    }
}

// Gives the pupils a table to fill in, with the sizes of the pack's own tables already entered and
// the other rows left empty for tables they choose.
void Record(cairo_t* cr, const std::vector<TableOutcome>& tables, Language language) {
    const Words& w = WordsFor(language);
    double y = Heading(cr, w.record, w.recordHint, true, language);
    const char* headings[] = {w.width, w.height, w.predictedCorner, w.corner, w.bounces, w.squares};
    const double widths[] = {16, 16, 34, 34, 40, 40};  // millimetres, 180 in all
    const double row = 11 * kMm;
    double x = kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        DrawText(cr, headings[i], x + widths[i] * kMm / 2, y + 2 * kMm, 9.5, Align::Centre, 0,
                 true);
        x += widths[i] * kMm;
    }
    y += 7 * kMm;
    // Goes on as long as a whole row fits above the page number: from 54 mm to 275 mm that makes
    // 20 rows of 11 mm.
    for (std::size_t r = 0; y + row <= kContentBottom; ++r, y += row) {
        x = kMargin;
        for (int i = 0; i < 6; ++i) {
            Box(cr, x, y, widths[i] * kMm, row, 0.6);
            x += widths[i] * kMm;
        }
        if (r < tables.size()) {
            // The offsets of 8 and 24 mm are the middles of the first two columns, each 16 mm
            // wide, and must follow the widths above.
            DrawText(cr, std::to_string(tables[r].width), kMargin + 8 * kMm, y + 3 * kMm, 11,
                     Align::Centre);
            DrawText(cr, std::to_string(tables[r].height), kMargin + 24 * kMm, y + 3 * kMm, 11,
                     Align::Centre);
        }
    }
}

// The blank and the filled map share grid, numbers and legend, so the teacher's page can be held
// beside a pupil's. The outcomes are drawn only on the filled one.
void Map(cairo_t* cr, const std::vector<TableOutcome>& every, bool filled, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, filled ? w.answerMap : w.findThePattern,
                               filled ? w.answerMapHint : w.mapHint, !filled, language) +
                       8 * kMm;
    // Keyed by size, so the order of the input does not matter; a size given twice keeps its later
    // corner.
    std::map<std::pair<int, int>, Corner> corners;
    for (const TableOutcome& t : every) corners[{t.width, t.height}] = t.corner;
    const int n = kLargestSimulated;
    const double cell = 13 * kMm, left = kMargin + 22 * kMm;
    const double bottom = top + n * cell;
    if (filled)
        for (auto [size, corner] : corners) {
            // A larger table would be drawn outside the grid.
            if (size.first > n || size.second > n) continue;
            // Heights count upwards: with n = 9, height 1 is drawn 8 squares below top and height
            // 9 at top itself.
            const double x = left + (size.first - 1) * cell, y = top + (n - size.second) * cell;
            FillCornerPattern(cr, corner, x, y, cell, cell);
            // A white disc clears the pattern behind the mark, which would be hard to make out on
            // it. It comes after the pattern and before the mark.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x + cell / 2, y + cell / 2, cell * 0.3, 0, 2 * M_PI);
            cairo_fill(cr);
            DrawCornerMark(cr, corner, x + cell / 2, y + cell / 2, cell * 0.36);
        }
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Drawn over the patterns, so that the lines between squares stay whole.
    for (int i = 0; i <= n; ++i) {
        Line(cr, left + i * cell, top, left + i * cell, bottom, 0.6);
        Line(cr, left, top + i * cell, left + n * cell, top + i * cell, 0.6);
    }
    for (int i = 1; i <= n; ++i) {
        DrawText(cr, std::to_string(i), left + (i - 0.5) * cell, bottom + 1.5 * kMm, 10,
                 Align::Centre);
        DrawText(cr, std::to_string(i), left - 2 * kMm, bottom - (i - 0.5) * cell - 6, 10,
                 Align::Right);
    }
    DrawText(cr, std::string(w.width) + " →", left + n * cell / 2, bottom + 7 * kMm, 11,
             Align::Centre);
    DrawText(cr, std::string(w.height) + " ↑", left - 12 * kMm, top - 7 * kMm, 11);
    // The legend: each corner by its mark (and, filled, its pattern).
    double x = left, y = bottom + 16 * kMm;
    DrawText(cr, w.corner, x, y, 11, Align::Left, 0, true);
    y += 7 * kMm;
    // The blank map shows the marks as well, as pupils need them to fill in the squares.
    for (Corner corner : {Corner::TopRight, Corner::TopLeft, Corner::BottomRight}) {
        if (filled) {
            FillCornerPattern(cr, corner, x, y, 10 * kMm, 8 * kMm);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x + 5 * kMm, y + 4 * kMm, 3 * kMm, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        Box(cr, x, y, 10 * kMm, 8 * kMm, 0.6);
        DrawCornerMark(cr, corner, x + 5 * kMm, y + 4 * kMm, 4.5 * kMm);
        DrawText(cr, CornerName(corner, language), x + 12 * kMm, y + 1.8 * kMm, 10.5);
        x += 40 * kMm;
    }
    // The rule is the pupils' to find, so the teacher's map ends with the legend.
    if (filled) return;
    y += 14 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, w.ruleInWords, kMargin, y, 11, Align::Left, 0, true);
    // Takes all the height left above the page number: with n = 9, from 216 mm to 275 mm.
    Box(cr, kMargin, y + 7 * kMm, kPageWidth - 2 * kMargin, kContentBottom - y - 7 * kMm);
}

// Two tasks on one page: a comparison with a box to write in, then a table about sizes to be
// reasoned out. The position y moves on by the measured height of each text, since the wording
// wraps differently in each language.
void Questions(cairo_t* cr, Language language) {
    const Words& w = WordsFor(language);
    double y = Heading(cr, w.think, "", true, language);
    const double width = kPageWidth - 2 * kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    y += DrawText(cr,
                  "1. " + Format(w.compare, {SizeName(kSameShape[0][0], kSameShape[0][1]),
                                             SizeName(kSameShape[1][0], kSameShape[1][1])}),
                  kMargin, y, 11, Align::Left, width) +
         3 * kMm;
    Box(cr, kMargin, y, width, 55 * kMm);
    // The 55 mm of the box and 8 mm before the next question.
    y += 63 * kMm;
    y +=
        DrawText(cr, std::string("2. ") + w.tooLarge, kMargin, y, 11, Align::Left, width) + 4 * kMm;
    const char* headings[] = {w.table, w.corner, w.bounces, w.reason};
    // Millimetres, 180 in all, the full width between the margins.
    const double widths[] = {24, 30, 30, 96};
    double x = kMargin;
    for (int i = 0; i < 4; ++i) {
        DrawText(cr, headings[i], x + widths[i] * kMm / 2, y, 9.5, Align::Centre, 0, true);
        x += widths[i] * kMm;
    }
    y += 6 * kMm;
    // Rows are 22 mm high, or less where long questions have used up the page: a quarter of the
    // rest keeps four rows above the page number.
    const double row = std::min(22 * kMm, (kContentBottom - y) / 4);
    for (const auto& size : kTooLarge) {
        x = kMargin;
        for (int i = 0; i < 4; ++i) {
            Box(cr, x, y, widths[i] * kMm, row, 0.6);
            x += widths[i] * kMm;
        }
        DrawText(cr, SizeName(size[0], size[1]), kMargin + widths[0] * kMm / 2, y + row / 2 - 6, 11,
                 Align::Centre);
        y += row;
    }
}

}  // namespace lesson::pages

namespace lesson {

using namespace pages;

namespace {

constexpr double kSideRoom = 7 * kMm;  // bounce numbers beside the left and right walls
// 26 + 2 × 24 + 2 = 76 mm, wider than a table of seven 10 mm squares, so for small tables this
// sets the width of the item.
constexpr double kBlockWidth = kQuestionLabel + 2 * kBoxWidth + kBoxGap;

// Squares of 10 mm, or 8 mm where a table would not fit; a square table (one
// diagonal to draw) stays small enough to share its page.
double CellFor(const TableOutcome& t) {
    const double large = 10 * kMm;
    // Up to 6 × 6 the squares keep their 10 mm; after that the side is held at 60 mm, so 9 × 9
    // gets squares of about 6.7 mm.
    if (t.width == t.height) return std::min(large, 60 * kMm / t.width);
    // The numbers beside the walls count too: 16 squares need 160 + 14 = 174 of the 180 mm, while
    // 17 would need 184 and drop to 8 mm.
    return t.width * large + 2 * kSideRoom <= kPageWidth - 2 * kMargin &&
                   t.height * large <= 150 * kMm
               ? large
               : 8 * kMm;
}

}  // namespace

// Rows of tables, left to right, a new page when the next row does not fit.
std::vector<PlacedTable> LayOutWorksheets(const std::vector<TableOutcome>& tables) {
    constexpr double kGap = 5 * kMm;
    // The first page starts lower, below the words that Worksheet draws there.
    const double firstTop = kBodyTop + kTermsHeight + 5 * kMm;
    std::vector<PlacedTable> places;
    int page = 0;
    double x = kMargin, y = firstTop, rowHeight = 0;
    for (const TableOutcome& t : tables) {
        const double cell = CellFor(t);
        const double width = 2 * kSideRoom + std::max(t.width * cell, kBlockWidth);
        // For 3 × 2 this is 13 + 20 + 8 + 35 + 5 = 81 mm. The gap at the end may hang over the
        // bottom, which is why the page test below adds kGap to its limit.
        const double height = kLabelHeight + t.height * cell + kBelowTable + kBlockHeight + kGap;
        // Two small tables need 90 mm each and fill the 180 mm exactly; the 0.01 point keeps
        // rounding from pushing the second to a new row.
        if (x > kMargin && x + width > kPageWidth - kMargin + 0.01) {
            x = kMargin;
            y += rowHeight;
            rowHeight = 0;
        }
        // Over the bottom, a new page; unless on an empty page that has no more room.
        if (y + height > kContentBottom + kGap && !(page > 0 && y == kBodyTop)) {
            // On the first page even the first table can move on: 9 rows of 10 mm need 151 mm, and
            // 132 + 151 passes the 280 allowed, so that page keeps just the words. On later pages
            // a table at kBodyTop stays, however tall. The equality test is exact because y is set
            // from kBodyTop itself.
            ++page;
            x = kMargin;
            y = kBodyTop;
            rowHeight = 0;
        }
        // The grid's corner, inside the room kept for the bounce numbers and the name.
        places.push_back({page, x + kSideRoom, y + kLabelHeight, cell});
        x += width;
        rowHeight = std::max(rowHeight, height);
    }
    return places;
}

}  // namespace lesson

// The pages pupils get: worksheets, the record, the map to mark and the
// questions. With answers, the worksheets become the teacher's answer pages
// and the map the filled one.
#include <algorithm>
#include <cmath>
#include <map>

#include "Pages.h"

namespace lesson::pages {
namespace {

// Row height and top fix how many rows a page holds; RecordPageCount and Record both go through
// RecordRowsPerPage, so they agree after a change here.
constexpr double kRecordRow = 11 * kMm;
// Counts on Heading returning kBodyTop, which it does only when given a hint; the column heads
// have the 9 mm between.
constexpr double kRecordTop = kBodyTop + 9 * kMm;  // below the column heads
// The least number of empty rows. The last page is filled to its foot, so there are often more.
constexpr int kEmptyRecordRows = 5;                // for the pupils' own tables

// The rows may use 56 to 275 mm down the page: 219 / 11 is 19.9, and the cast drops the part row,
// leaving 19.
int RecordRowsPerPage() {
    return static_cast<int>((kContentBottom - kRecordTop) / kRecordRow);
}

// Draws in whatever colour is current, so callers set it first; the line width stays changed
// afterwards.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width = 0.8) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// Outline only, in the current colour. The stroke is centred on the edge, so neighbouring cells
// that share an edge draw over the same line.
void Box(cairo_t* cr, double x, double y, double width, double height, double line = 0.8) {
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, x, y, width, height);
    cairo_stroke(cr);
}

// Each question with a prediction box and a result box side by side; the
// answers go into the result boxes.
void PredictionBoxes(cairo_t* cr, const TableOutcome& t, double left, double top, bool answers,
                     Language language) {
    const Words& w = WordsFor(language);
    // Label and box widths depend on the language, so the columns are worked out from BlockFor and
    // not fixed here.
    const double kBoxWidth = BlockFor(language).box;
    const double prediction = left + BlockFor(language).label,
                 result = prediction + kBoxWidth + kBoxGap;
    // The program sizes 1 to 9: a larger table is answered by the rule alone.
    const bool onTheProgram = OnTheProgram(t.width, t.height);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, w.prediction, prediction + kBoxWidth / 2, top, kHeadSize, Align::Centre);
    // Three cases: a table on the program gets the result heading, a larger one on an answer page
    // is headed as found by the rule, and a larger one on a pupils' page gets no heading, as the
    // note below takes that place.
    if (onTheProgram)
        DrawText(cr, w.result, result + kBoxWidth / 2, top, kHeadSize, Align::Centre);
    else if (answers)
        DrawText(cr, w.byTheRule, result + kBoxWidth / 2, top, kHeadSize, Align::Centre);
    // Values and labels are matched by index, so their order must stay the same: corner, bounces,
    // squares.
    const std::string values[] = {CornerName(t.corner, language), std::to_string(t.bounces.size()),
                                  std::to_string(t.squares)};
    const char* labels[] = {w.cornerLabel, w.bouncesLabel, w.squaresLabel};
    for (int i = 0; i < 3; ++i) {
        const double y = top + 6 * kMm + i * kRowPitch;
        // Set again for each row, because the answer of the row before leaves the corner colour
        // behind.
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, labels[i], left, y + 2.8 * kMm, kBodySize);
        Box(cr, prediction, y, kBoxWidth, kBoxHeight);
        // For a larger table the answer is still written in this column, only without a box round
        // it.
        if (onTheProgram) Box(cr, result, y, kBoxWidth, kBoxHeight);
        if (answers) {
            cairo_set_source_rgb(cr, kCornerColour.r, kCornerColour.g, kCornerColour.b);
            DrawText(cr, values[i], result + kBoxWidth / 2, y + 2.2 * kMm, 11, Align::Centre);
        }
    }
    if (!onTheProgram && !answers) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Where the result boxes would stand, out to the side room.
        DrawText(cr, w.beyondTheProgram, result, top + 6 * kMm, kBodySize, Align::Left,
                 kBoxWidth + kBoxGap + 5 * kMm);
    }
}

// The words of the lesson, once, with the worked example and how to check on
// the program.
void Terms(cairo_t* cr, const TableOutcome& example, double top, Language language) {
    // A framed block with the text at the left and the example's picture at the right. The text
    // column is 129 mm wide and starts 4 mm in, so it ends 6 mm before the picture.
    const Words& w = WordsFor(language);
    const double left = kMargin, width = kPageWidth - 2 * kMargin;
    const double pictureWidth = 36 * kMm, pictureHeight = 24 * kMm;
    const double pictureLeft = left + width - pictureWidth - 5 * kMm;
    const double textWidth = pictureLeft - left - 10 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = top + 3 * kMm;
    y += DrawText(cr, w.termsHeading, left + 4 * kMm, y, kBodySize, Align::Left, 0, true) +
         1.5 * kMm;
    // DrawText returns the height used, so a paragraph that wraps pushes the next one down. The
    // frame does not grow with it: longer wording has to fit within kTermsHeight.
    for (const std::string& line :
         {std::string(w.termsIntro), std::string(w.termBounces), std::string(w.termSquares),
          Format(w.workedExample,
                 {SizeName(example.width, example.height), CornerName(example.corner, language),
                  BounceCount(example.bounces.size(), language), std::to_string(example.squares)}),
          std::string(w.onTheProgram)})
        y += DrawText(cr, line, left + 4 * kMm, y, kBodySize, Align::Left, textWidth) + 1.2 * kMm;
    // The largest square that fits the 36 × 24 mm space, but at most 8 mm. A 3 × 2 example is held
    // to 8 mm, where 12 would fit; a 9 × 5 one gets 4 mm from its width, as its height would allow
    // 4.8.
    const double cell =
        std::min({8 * kMm, pictureWidth / example.width, pictureHeight / example.height});
    // Below the name, room for the bounce numbers over the top wall.
    const double pictureTop = top + 17 * kMm;
    DrawText(cr, SizeName(example.width, example.height), pictureLeft, pictureTop - 13 * kMm,
             kBodySize, Align::Left, 0, true);
    DrawTable(cr, example, pictureLeft, pictureTop, cell, Picture::Answer);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Placed by the table's real height, so it follows a flat table up. It runs from 4 mm left of
    // the picture to 1 mm inside the frame.
    DrawText(cr,
             Format(w.notation, {SizeName(example.width, example.height),
                                 std::to_string(example.width), std::to_string(example.height)}),
             pictureLeft - 4 * kMm, pictureTop + example.height * cell + 9 * kMm, kBodySize,
             Align::Left, pictureWidth + 8 * kMm);
    Box(cr, left, top, width, kTermsHeight, 0.6);
}

}  // namespace

// The next free height is 36 mm down the page without a hint and 47 mm with one. It does not
// depend on how tall the hint came out, so a hint must fit in the 15 mm it has.
double Heading(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
               Language language) {
    const Words& w = WordsFor(language);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, title, kMargin, kContentTop, kTitleSize, Align::Left, 0, true, "H1");
    if (nameField) {
        // The name line starts 90 mm from the paper's left edge, which leaves a pupils' title 75
        // mm before it meets the field.
        const double x = kPageWidth - kMargin - 105 * kMm, y = kContentTop + 8 * kMm;
        DrawText(cr, w.name, x, y - 5.5 * kMm, kBodySize);
        Line(cr, x, y, kPageWidth - kMargin, y);
    }
    if (hint.empty()) return kContentTop + 14 * kMm;
    // The name field also tells whose page it is: pupils get the hint in the larger body size.
    DrawText(cr, hint, kMargin, kContentTop + 10 * kMm, nameField ? kBodySize : kTeacherSize,
             Align::Left, kPageWidth - 2 * kMargin);
    return kBodyTop;
}

// Blank and answer pages take the same path, and the flag changes only the heading, the picture
// and what the boxes hold, so both line up. Entry i of places must belong to entry i of tables.
void Worksheet(cairo_t* cr, const std::vector<TableOutcome>& tables, const TableOutcome& example,
               const std::vector<PlacedTable>& places, int page, bool answers, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, answers ? w.answers : w.worksheet,
                               answers ? w.answersHint : w.worksheetHint, !answers, language);
    if (page == 0) Terms(cr, example, top, language);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (places[i].page != page) continue;
        const TableOutcome& t = tables[i];
        const PlacedTable& place = places[i];
        // On answer pages the table drawn before leaves another colour set.
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), place.left, place.top - kLabelHeight, 14,
                 Align::Left, 0, true);
        DrawTable(cr, t, place.left, place.top, place.cell,
                  answers ? Picture::Answer : Picture::Blank);
        // The boxes start below the table's own foot, so a taller table pushes its questions
        // further down.
        PredictionBoxes(cr, t, place.left, place.top + t.height * place.cell + kBelowTable, answers,
                        language);
    }
}

// Rounds up, counting the empty rows. With 19 rows a page, 14 tables fill one page exactly (14 +
// 5), 15 need a second, and no tables at all still give one page.
int RecordPageCount(std::size_t tables) {
    const std::size_t rows = tables + kEmptyRecordRows;
    const std::size_t perPage = static_cast<std::size_t>(RecordRowsPerPage());
    return static_cast<int>((rows + perPage - 1) / perPage);
}

// Prints only the sizes; the corner, bounces and the other columns are left for pupils to fill in,
// so no outcome is given away.
void Record(cairo_t* cr, const std::vector<TableOutcome>& tables, int page, Language language) {
    const Words& w = WordsFor(language);
    double y = Heading(cr, w.record, page == 0 ? w.recordHint : w.recordGoesOn, true, language);
    // Headings, widths and kColumns go together: a new column needs all three changed, with the
    // widths still adding up to the 180 mm between the margins.
    const char* headings[] = {w.width, w.height, w.predictedCorner, w.corner, w.bounces, w.squares,
                              w.gcd,   w.lcm};
    const double widths[] = {13, 13, 24, 24, 26, 26, 27, 27};  // millimetres, 180 in all
    constexpr int kColumns = 8;
    double x = kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < kColumns; ++i) {
        DrawText(cr, headings[i], x + 1 * kMm, y, kHeadSize, Align::Centre,
                 widths[i] * kMm - 2 * kMm, true);
        x += widths[i] * kMm;
    }
    // The rows start at a fixed height whatever the headings took, since RecordRowsPerPage counts
    // from there.
    y = kRecordTop;
    const int perPage = RecordRowsPerPage();
    // With 19 rows a page, page 1 starts at table 19.
    const std::size_t first = static_cast<std::size_t>(page * perPage);
    // The last page may hold no tables: with 15 of them, the first page stops after 15 rows and
    // the second is wholly empty rows.
    const bool last = page + 1 == RecordPageCount(tables.size());
    for (int k = 0; k < perPage; ++k, y += kRecordRow) {
        const std::size_t r = first + static_cast<std::size_t>(k);
        // The last page is filled with empty rows; the others hold tables alone.
        if (r >= tables.size() && !last) break;
        x = kMargin;
        for (int i = 0; i < kColumns; ++i) {
            Box(cr, x, y, widths[i] * kMm, kRecordRow, 0.6);
            x += widths[i] * kMm;
        }
        if (r < tables.size()) {
            DrawText(cr, std::to_string(tables[r].width), kMargin + widths[0] / 2 * kMm,
                     y + 2.5 * kMm, kBodySize, Align::Centre);
            DrawText(cr, std::to_string(tables[r].height),
                     kMargin + (widths[0] + widths[1] / 2) * kMm, y + 2.5 * kMm, kBodySize,
                     Align::Centre);
        }
    }
}

// The filled map is painted in layers: patterns and marks first, then the grid lines over them, so
// no pattern covers a line. The blank map skips the first layer and ends with the box for the
// rule.
void Map(cairo_t* cr, const std::vector<TableOutcome>& every, bool filled, Language language) {
    const Words& w = WordsFor(language);
    const double top = Heading(cr, filled ? w.answerMap : w.findThePattern,
                               filled ? w.answerMapHint : w.mapHint, !filled, language) +
                       8 * kMm;
    // Keyed by width and height, so a size given twice is drawn once, with the later corner.
    std::map<std::pair<int, int>, Corner> corners;
    for (const TableOutcome& t : every) corners[{t.width, t.height}] = t.corner;
    const int n = kLargestSimulated;
    const double cell = 13 * kMm, left = kMargin + 22 * kMm;
    const double bottom = top + n * cell;
    if (filled)
        for (auto [size, corner] : corners) {
            // Sizes beyond the grid would be drawn outside it.
            if (size.first > n || size.second > n) continue;
            // Heights grow upwards while cairo's y grows downwards, so the row is turned over: on
            // the 9 × 9 map, a 3 × 2 table lies two cells from the left and seven from the top.
            const double x = left + (size.first - 1) * cell, y = top + (n - size.second) * cell;
            FillCornerPattern(cr, corner, x, y, cell, cell);
            // A white disc over the pattern keeps the mark readable; it has to come between the
            // two.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x + cell / 2, y + cell / 2, cell * 0.3, 0, 2 * M_PI);
            cairo_fill(cr);
            DrawCornerMark(cr, corner, x + cell / 2, y + cell / 2, cell * 0.36);
        }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i <= n; ++i) {
        Line(cr, left + i * cell, top, left + i * cell, bottom, 0.6);
        Line(cr, left, top + i * cell, left + n * cell, top + i * cell, 0.6);
    }
    // Numbers stand at the middle of their cell, half a cell back from line i. Heights count up
    // from the bottom, as the cells above do.
    for (int i = 1; i <= n; ++i) {
        DrawText(cr, std::to_string(i), left + (i - 0.5) * cell, bottom + 1.5 * kMm, kBodySize,
                 Align::Centre);
        DrawText(cr, std::to_string(i), left - 2 * kMm, bottom - (i - 0.5) * cell - 7, kBodySize,
                 Align::Right);
    }
    DrawText(cr, std::string(w.width) + " →", left + n * cell / 2, bottom + 7 * kMm, kBodySize,
             Align::Centre);
    // Fits in the 8 mm added to the heading's height when top was worked out.
    DrawText(cr, std::string(w.height) + " ↑", left - 12 * kMm, top - 7 * kMm, kBodySize);
    // The legend: each corner by its mark (and, filled, its pattern).
    double x = kMargin, y = bottom + 16 * kMm;
    DrawText(cr, w.corner, x, y, kBodySize, Align::Left, 0, true);
    y += 7 * kMm;
    // All four corners: which ones never come is for the class to find.
    for (Corner corner :
         {Corner::TopRight, Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft}) {
        // The same layers as on the map, smaller, so that a swatch looks like the cells it
        // explains.
        if (filled) {
            FillCornerPattern(cr, corner, x, y, 10 * kMm, 8 * kMm);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x + 5 * kMm, y + 4 * kMm, 3 * kMm, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        Box(cr, x, y, 10 * kMm, 8 * kMm, 0.6);
        DrawCornerMark(cr, corner, x + 5 * kMm, y + 4 * kMm, 4.5 * kMm);
        DrawText(cr, CornerName(corner, language), x + 12 * kMm, y + 1.5 * kMm, kBodySize);
        // Four entries of 44 mm take 176 of the 180 mm between the margins.
        x += 44 * kMm;
    }
    // The rule is for pupils to write, so the teacher's map ends with the legend.
    if (filled) return;
    y += 14 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, w.ruleInWords, kMargin, y, kBodySize, Align::Left, 0, true);
    // Takes what is left down to kContentBottom: on the 9 × 9 map, from 216 to 275 mm, 59 mm high.
    // A larger grid or cell shrinks this box first.
    Box(cr, kMargin, y + 7 * kMm, kPageWidth - 2 * kMargin, kContentBottom - y - 7 * kMm);
}

// Works down the page with one running y and one running number, both moved on by ask, so
// questions can be added or left out without placing the rest by hand.
void QuestionsPage(cairo_t* cr, const QuestionTables& questions, Language language) {
    const Words& w = WordsFor(language);
    double y = Heading(cr, w.think, "", true, language);
    const double width = kPageWidth - 2 * kMargin;
    int number = 1;
    // A question and the box its answer is written in.
    auto ask = [&](const std::string& question, double box) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        y += DrawText(cr, std::to_string(number++) + ". " + question, kMargin, y, kBodySize,
                      Align::Left, width) +
             2 * kMm;
        Box(cr, kMargin, y, width, box);
        y += box + 5 * kMm;
    };
    // Without a pair of the same shape this question is left out and the numbers close up: the
    // table question at the end is then 3 and not 4.
    if (questions.sameShape)
        ask(Format(w.compare, {SizeName(questions.shapes[0].first, questions.shapes[0].second),
                               SizeName(questions.shapes[1].first, questions.shapes[1].second)}),
            34 * kMm);
    // From the record to the rule: the squares are the least common multiple,
    // the bounces come from the sides over their greatest common divisor.
    ask(w.squaresAndLcm, 22 * kMm);
    ask(w.bouncesAndGcd, 22 * kMm);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The last question is answered in a table and not in a box, so it does not go through ask.
    y += DrawText(cr, std::to_string(number) + ". " + w.tooLarge.c_str(), kMargin, y, kBodySize,
                  Align::Left, width) +
         3 * kMm;
    const char* headings[] = {w.table, w.corner, w.bounces, w.squares, w.reason};
    // Millimetres, 180 in all, matched by index to the headings; the widest column is for the
    // reason.
    const double widths[] = {24, 28, 30, 30, 68};
    double x = kMargin, head = 0;
    for (int i = 0; i < 5; ++i) {
        // The tallest heading sets where the rows begin, as some may wrap onto a second line.
        head = std::max(head, DrawText(cr, headings[i], x + 1 * kMm, y, kHeadSize, Align::Centre,
                                       widths[i] * kMm - 2 * kMm, true));
        x += widths[i] * kMm;
    }
    y += head + 2 * kMm;
    // The rows share the space left, up to 22 mm each: with 80 mm left, four sizes get 20 mm each,
    // while three stop at 22. With no sizes the division gives infinity, the cap applies and no
    // row is drawn.
    const double row =
        std::min(22 * kMm, (kContentBottom - y) / static_cast<double>(questions.tooLarge.size()));
    for (const auto& size : questions.tooLarge) {
        x = kMargin;
        for (int i = 0; i < 5; ++i) {
            Box(cr, x, y, widths[i] * kMm, row, 0.6);
            x += widths[i] * kMm;
        }
        // DrawText takes the top of the text, so half the type size is taken off to centre it in
        // the row. The other four cells stay empty for the pupils.
        DrawText(cr, SizeName(size.first, size.second), kMargin + widths[0] * kMm / 2,
                 y + row / 2 - kBodySize / 2, kBodySize, Align::Centre);
        y += row;
    }
}

}  // namespace lesson::pages

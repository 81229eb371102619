// The blocks of the pages pupils get: the words of the lesson, the tables
// with their question boxes, the forms, the reflection, the map and the questions.
#include <algorithm>
#include <cmath>
#include <map>

#include "Blocks.h"
#include "Drawing.h"

namespace lesson::pdf {

using namespace pages;

// The text goes at the left and the example at the right, inside a frame of fixed height:
// kTermsHeight does not grow with the lines, so they have to fit it. The top is returned unmoved,
// so the caller's y does not pass the frame.
double Draw(cairo_t* cr, const document::Terms& terms, double top, Language) {
    const TableOutcome& example = terms.example;
    const double left = kMargin, width = kPageWidth - 2 * kMargin;
    const double pictureWidth = kExampleWidth, pictureHeight = kExampleHeight;
    const double pictureLeft = left + width - pictureWidth - 5 * kMm;
    // Text starts 4 mm inside the frame, so taking off 10 mm ends it 6 mm before the picture; the
    // notation, which starts 4 mm left of the picture, still clears it by 2 mm.
    const double textWidth = pictureLeft - left - 10 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = top + 3 * kMm;
    y += DrawText(cr, terms.heading, left + 4 * kMm, y, kBodySize, Align::Left, 0, true, "H2") +
         1.5 * kMm;
    for (const std::string& line : terms.lines)
        y += DrawText(cr, line, left + 4 * kMm, y, kBodySize, Align::Left, textWidth) + 1.2 * kMm;
    // The largest square, up to 8 mm, with which the table fits both ways: for a table of 6 by 4,
    // the least of 8 mm, a sixth of the picture's width and a quarter of its height.
    const double cell =
        std::min({8 * kMm, pictureWidth / example.width, pictureHeight / example.height});
    // Below the name, room for the bounce numbers over the top wall.
    const double pictureTop = top + 17 * kMm;
    // The name and the drawing make one Figure, which takes exampleAlt in PdfOf. The notation
    // comes after the tag is closed, so it is read as a paragraph of its own.
    cairo_tag_begin(cr, "Figure", "");
    DrawText(cr, terms.exampleName, pictureLeft, pictureTop - 13 * kMm, kBodySize, Align::Left, 0,
             true);
    DrawTable(cr, example, pictureLeft, pictureTop, cell, Picture::Answer);
    cairo_tag_end(cr, "Figure");
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, terms.notation, pictureLeft - 4 * kMm,
             pictureTop + example.height * cell + 9 * kMm, kBodySize, Align::Left,
             pictureWidth + 8 * kMm);
    Box(cr, left, top, width, kTermsHeight, 0.6);
    return top;
}

// Drawn at the place the figure carries, not at y, which is returned as it came. Several tables
// can therefore stand side by side without moving the blocks after them.
double Draw(cairo_t* cr, const document::TableFigure& f, double y, Language language) {
    const TableOutcome& t = f.table;
    const PlacedTable& place = f.place;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_tag_begin(cr, "Figure", "");
    DrawText(cr, f.name, place.left, place.top - kLabelHeight, 14, Align::Left, 0, true);
    DrawTable(cr, t, place.left, place.top, place.cell,
              f.answers ? Picture::Answer : Picture::Blank);
    cairo_tag_end(cr, "Figure");
    // Each question with its box.
    const QuestionRows rows = QuestionRowsOf(t, place);
    const double left = place.left, top = rows.head;
    // The label's width and the box's both depend on the language, so the boxes begin where that
    // language's labels have their room.
    const double boxWidth = BlockFor(language).box, box = left + BlockFor(language).label;
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, f.boxHead, box + boxWidth / 2, top, kHeadSize, Align::Centre);
    // Three questions to a table: labels, and values when the answers are shown, must hold three
    // entries.
    for (int i = 0; i < 3; ++i) {
        const double row = rows.Row(i);
        // Black again on each turn, as the answer before has left kCornerColour set.
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, f.labels[i], left, row + QuestionRows::kLabelDrop, kBodySize);
        Box(cr, box, row, boxWidth, kBoxHeight);
        if (f.answers) {
            cairo_set_source_rgb(cr, kCornerColour.r, kCornerColour.g, kCornerColour.b);
            DrawText(cr, f.values[i], box + boxWidth / 2, row + QuestionRows::kAnswerDrop, 11,
                     Align::Centre);
        }
    }
    if (!f.beyondNote.empty()) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Beside the boxes, in the room the layout keeps for it.
        DrawText(cr, f.beyondNote, box + boxWidth + 3 * kMm, top + 6 * kMm, kBodySize, Align::Left,
                 kBeyondNoteWidth - 3 * kMm);
    }
    return y;
}

// A heading row as high as its tallest heading, then rows of fixed height. There must be a width
// for each heading, and each row needs at least as many cells as there are widths, since neither
// is checked.
double Draw(cairo_t* cr, const document::FormTable& form, double y, Language) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_tag_begin(cr, "Table", "");
    cairo_tag_begin(cr, "TR", "");
    double x = kMargin, head = 0;
    for (std::size_t i = 0; i < form.headings.size(); ++i) {
        const double width = form.widths[i] * kMm;
        // With a width to wrap in, x is the left edge of that room, here 1 mm inside the column on
        // both sides; the cells below pass no width, so there x is the column's middle.
        head = std::max(head, DrawText(cr, form.headings[i], x + 1 * kMm, y, kHeadSize,
                                       Align::Centre, width - 2 * kMm, true, "TH"));
        x += width;
    }
    cairo_tag_end(cr, "TR");
    y += head + 2 * kMm;
    const double row = form.rowHeight * kMm;
    for (const auto& cells : form.rows) {
        x = kMargin;
        cairo_tag_begin(cr, "TR", "");
        for (std::size_t i = 0; i < form.widths.size(); ++i) {
            const double width = form.widths[i] * kMm;
            Box(cr, x, y, width, row, 0.6);
            // An empty cell still gets its TD, or the cells after it would be read under the wrong
            // headings.
            if (!cells[i].empty())
                DrawText(cr, cells[i], x + width / 2, y + row / 2 - kBodySize * 0.6, kBodySize,
                         Align::Centre, 0, false, "TD");
            else
                EmptyCell(cr);
            x += width;
        }
        cairo_tag_end(cr, "TR");
        y += row;
    }
    cairo_tag_end(cr, "Table");
    return y + 5 * kMm;
}

// The reflection's box takes what is left of the page, at least 35 mm.
double Draw(cairo_t* cr, const document::Reflection& reflection, double y, Language) {
    const double width = kPageWidth - 2 * kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    y += DrawText(cr, reflection.heading, kMargin, y, kBodySize, Align::Left, 0, true, "H2") +
         1 * kMm;
    y += DrawText(cr, reflection.prompt, kMargin, y, kBodySize, Align::Left, width) + 2 * kMm;
    // With 80 mm left the box is 80 mm high; with 20 mm left it is still 35 mm and passes
    // kContentBottom, so the blocks before it must leave that room.
    const double height = std::max(35 * kMm, kContentBottom - y);
    Box(cr, kMargin, y, width, height, 1.0);
    return y + height;
}

// The frame is drawn last because its height comes from the text: y has by then passed the wrapped
// lines and the padding under them. The 5 mm added at the end is the gap to the next block.
double Draw(cairo_t* cr, const document::NoteBox& note, double top, Language) {
    const double left = kMargin, width = kPageWidth - 2 * kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = top + 3 * kMm;
    y += DrawText(cr, note.heading, left + 4 * kMm, y, kBodySize, Align::Left, 0, true, "H2") +
         1.5 * kMm;
    for (const std::string& line : note.lines)
        y += DrawText(cr, line, left + 4 * kMm, y, kBodySize, Align::Left, width - 8 * kMm) +
             1.2 * kMm;
    y += 2 * kMm;
    Box(cr, left, top, width, y - top, 0.6);
    return y + 5 * kMm;
}

// A grid of table sizes, width across and height upward, where each size given in map.tables shows
// its final corner. With no tables the grid stays empty for pupils to fill in. The legend and the
// box for a rule follow only if they have headings.
double Draw(cairo_t* cr, const document::CornerMap& map, double y, Language) {
    const double top = y + 8 * kMm;
    std::map<std::pair<int, int>, Corner> corners;
    // Keyed by width and height: if a size comes twice, the later table's corner stands.
    for (const TableOutcome& t : map.tables) corners[{t.width, t.height}] = t.corner;
    const int n = map.sides, first = map.firstColumn, columns = map.lastColumn - first + 1;
    cairo_tag_begin(cr, "Figure", "");
    const double cell = map.cell * kMm, left = kMargin + kMapLeft;
    const double bottom = top + n * cell;
    for (auto [size, corner] : corners) {
        // Sizes outside the columns shown, or higher than the grid, are passed over, so the tables
        // may cover more than this map.
        if (size.first < first || size.first > map.lastColumn || size.second > n) continue;
        // Heights count up from the bottom while y grows downward. With 10 sides and first column
        // 1, a table of 3 by 2 lands two squares from the left and eight from the top, in the
        // second row from the bottom.
        const double x = left + (size.first - first) * cell, cy = top + (n - size.second) * cell;
        FillCornerPattern(cr, corner, x, cy, cell, cell);
        // A white disc over the pattern keeps the mark readable, so the order is pattern, disc,
        // mark.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, x + cell / 2, cy + cell / 2, cell * kMapDiscShare, 0, 2 * M_PI);
        cairo_fill(cr);
        DrawCornerMark(cr, corner, x + cell / 2, cy + cell / 2, cell * kMapMarkShare);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The grid comes after the squares, so that their patterns do not cover its lines. It takes
    // one line more than there are squares each way.
    for (int i = 0; i <= columns; ++i) Line(cr, left + i * cell, top, left + i * cell, bottom, 0.6);
    for (int i = 0; i <= n; ++i)
        Line(cr, left, top + i * cell, left + columns * cell, top + i * cell, 0.6);
    for (int i = 0; i < columns; ++i)
        DrawText(cr, std::to_string(first + i), left + (i + 0.5) * cell, bottom + 1.5 * kMm,
                 kBodySize, Align::Centre);
    for (int i = 1; i <= n; ++i)
        DrawText(cr, std::to_string(i), left - 2 * kMm, bottom - (i - 0.5) * cell - 7, kBodySize,
                 Align::Right);
    DrawText(cr, map.acrossAxis, left + columns * cell / 2, bottom + 7 * kMm, kBodySize,
             Align::Centre);
    DrawText(cr, map.upAxis, left - 12 * kMm, top - 7 * kMm, kBodySize);
    // The figure ends before the legend, whose heading and names are thus read as text of their
    // own and not as part of the picture.
    cairo_tag_end(cr, "Figure");
    if (map.legendHeading.empty()) return bottom + 14 * kMm;
    // The legend: each corner by its mark (and, filled, its pattern).
    double x = kMargin;
    y = bottom + 16 * kMm;
    DrawText(cr, map.legendHeading, x, y, kBodySize, Align::Left, 0, true, "H2");
    y += 7 * kMm;
    for (const auto& [corner, name] : map.legend) {
        // Only the filled map's legend shows the patterns; otherwise a swatch has just the mark
        // pupils are to draw.
        if (map.filled) {
            FillCornerPattern(cr, corner, x, y, 10 * kMm, 8 * kMm);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, x + 5 * kMm, y + 4 * kMm, 3 * kMm, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        Box(cr, x, y, 10 * kMm, 8 * kMm, 0.6);
        DrawCornerMark(cr, corner, x + 5 * kMm, y + 4 * kMm, 4.5 * kMm);
        DrawText(cr, name, x + 12 * kMm, y + 1.5 * kMm, kBodySize);
        // Each entry takes 44 mm: a swatch of 10 mm, a gap of 2 mm and 32 mm for the name, which
        // is not wrapped.
        x += 44 * kMm;
    }
    if (map.ruleHeading.empty()) return y;
    y += 14 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, map.ruleHeading, kMargin, y, kBodySize, Align::Left, 0, true, "H2");
    // The box starts 7 mm under the heading's top and its height takes those 7 mm off again, so it
    // ends exactly at kContentBottom. Nothing more fits on the page, as the returned height tells
    // the next block.
    Box(cr, kMargin, y + 7 * kMm, kPageWidth - 2 * kMargin, kContentBottom - y - 7 * kMm);
    return kContentBottom;
}

// A question and the box its answer is written in.
double Draw(cairo_t* cr, const document::Question& question, double y, Language) {
    const double width = kPageWidth - 2 * kMargin;
    const double box = question.room == document::Question::Room::Large ? 34 * kMm : 22 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The text's height is added before the box is drawn, so a question that wraps to more lines
    // moves its box down.
    y += DrawText(cr, question.text, kMargin, y, kBodySize, Align::Left, width) + 2 * kMm;
    Box(cr, kMargin, y, width, box);
    return y + box + 5 * kMm;
}

// One row for each size asked about, with the size in the first of five columns and the other four
// left to write in. The table's element stays open until the return, so the rows drawn before then
// belong to it.
double Draw(cairo_t* cr, const document::TableQuestion& question, double y, Language) {
    const double width = kPageWidth - 2 * kMargin;
    cairo_set_source_rgb(cr, 0, 0, 0);
    y += DrawText(cr, question.text, kMargin, y, kBodySize, Align::Left, width) + 3 * kMm;
    const auto& widths = kLargeTablesColumns;
    double x = kMargin, head = 0;
    const Tagged table(cr, "Table");
    {
        // The inner braces close this row's element before the first size opens its own; without
        // them the later rows would nest inside the heading row.
        const Tagged heads(cr, "TR");
        for (int i = 0; i < 5; ++i) {
            head = std::max(head, DrawText(cr, question.headings[i], x + 1 * kMm, y, kHeadSize,
                                           Align::Centre, widths[i] * kMm - 2 * kMm, true, "TH"));
            x += widths[i] * kMm;
        }
    }
    y += head + 2 * kMm;
    // Rows of 22 mm, or lower when that many would pass the content's end: with 100 mm left, four
    // tables get 22 mm each and five get 20 mm. With no tables the division is still one of
    // doubles, and the loop draws no row.
    const double row =
        std::min(22 * kMm, (kContentBottom - y) / static_cast<double>(question.tables.size()));
    for (const std::string& size : question.tables) {
        const Tagged cells(cr, "TR");
        x = kMargin;
        for (int i = 0; i < 5; ++i) {
            Box(cr, x, y, widths[i] * kMm, row, 0.6);
            x += widths[i] * kMm;
        }
        DrawText(cr, size, kMargin + widths[0] * kMm / 2, y + row / 2 - kBodySize / 2, kBodySize,
                 Align::Centre, 0, false, "TD");
        // The four open columns get empty cells after the size, so the row has as many cells as
        // the heading row.
        for (int i = 1; i < 5; ++i) EmptyCell(cr);
        y += row;
    }
    return y + 5 * kMm;  // room before what follows, as under the other forms
}

}  // namespace lesson::pdf

/*
 * Draws the lesson pack as one PDF, and separate answer pictures as SVG, from already computed
 * TableOutcome values. WriteLessonPack lays the tables out once and hands the same positions to
 * two passes of TablePages, blank and then answered, so that each answer page mirrors its
 * worksheet; the pattern map and the results table follow. The page functions end their own pages,
 * so their order of calls is the order in the PDF. Finish closes a surface and turns cairo's
 * status into the returned text, and must run after the drawing context is destroyed. Drawing
 * colour carries over between calls, so each step sets its own.
 */
#include "LessonPack.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <map>

#include "Drawing.h"

namespace lesson {
namespace {

constexpr double kMm = kPointsPerMillimetre;
constexpr double kMargin = 15 * kMm;
constexpr double kHeaderHeight = 40 * kMm;
constexpr double kLabelHeight = 12 * kMm;  // the table's name, and room for numbers above it
constexpr double kBoxRow = 8 * kMm;        // one prediction box
// Holds what PredictionBoxes draws: a label column of 30 mm and a box of 30 mm, with 2 mm to
// spare.
constexpr double kBoxesWidth = 62 * kMm;
constexpr double kGap = 6 * kMm;

// Squares are 10 mm while the table is at most 168 mm wide (210 less two margins and 12) and 150
// mm high, so up to 16 by 15 squares; beyond either limit they are 8 mm, with no smaller step.
double CellFor(const TableOutcome& t) {
    const double large = 10 * kMm;
    return t.width * large <= kPageWidth - 2 * kMargin - 12 * kMm && t.height * large <= 150 * kMm
               ? large
               : 8 * kMm;
}
// The boxes set the width of small tables: 3 × 2 is 30 mm wide, so it takes 62 + 10 = 72 mm, and
// two such items fit in the 180 mm between the margins.
double ItemWidth(const TableOutcome& t) {
    return std::max(t.width * CellFor(t), kBoxesWidth) + 10 * kMm;
}
// Adds up the same offsets that TablePages draws with: label, grid, 6 mm, three box rows, gap. For
// 3 × 2 that is 12 + 20 + 6 + 24 + 6 = 68 mm. A change to the drawing must be made here too, or
// rows overlap.
double ItemHeight(const TableOutcome& t) {
    return kLabelHeight + t.height * CellFor(t) + 6 * kMm + 3 * kBoxRow + kGap;
}

// Everything here has to stay above kHeaderHeight, where the layout puts its first row. The hint
// wraps between the margins, starting 28 mm down the page.
void Header(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
            Language language) {
    const Words& w = WordsFor(language);
    cairo_set_source_rgb(cr, 0, 0, 0);
    DrawText(cr, title, kMargin, kMargin, 18, Align::Left, 0, true);
    if (nameField) {
        const double x = kPageWidth - kMargin - 70 * kMm, y = kMargin + 8 * kMm;
        DrawText(cr, w.name, x, y - 5 * kMm, 10);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, x + 12 * kMm, y);
        cairo_line_to(cr, kPageWidth - kMargin, y);
        cairo_stroke(cr);
    }
    DrawText(cr, hint, kMargin, kMargin + 13 * kMm, 10, Align::Left, kPageWidth - 2 * kMargin);
}

// The three prediction boxes, filled in on the answer pages.
void PredictionBoxes(cairo_t* cr, const TableOutcome& t, double left, double top, bool answer,
                     Language language) {
    const Words& w = WordsFor(language);
    // Worked out for blank pages too, but drawn only when answer is set. The index i pairs each
    // value with its label below.
    const std::string values[] = {CornerName(t.corner, language), std::to_string(t.bounces.size()),
                                  std::to_string(t.squares)};
    const char* labels[] = {w.corner, w.bounces, w.squares};
    for (int i = 0; i < 3; ++i) {
        const double y = top + i * kBoxRow;
        // Back to black on each turn, because the answer of the row before leaves its own colour
        // set.
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, labels[i], left, y + 1.6 * kMm, 9.5);
        const double boxLeft = left + 30 * kMm;
        cairo_set_line_width(cr, 0.8);
        cairo_rectangle(cr, boxLeft, y, 30 * kMm, 6.5 * kMm);
        cairo_stroke(cr);
        if (answer) {
            cairo_set_source_rgb(cr, kCornerColour.r, kCornerColour.g, kCornerColour.b);
            DrawText(cr, values[i], boxLeft + 15 * kMm, y + 1.1 * kMm, 11, Align::Centre);
        }
    }
}

// Expects places to run parallel to tables, with page numbers that never go down, as
// LayOutWorksheets returns them. The name field appears on the blank pages only.
void TablePages(cairo_t* cr, const std::vector<TableOutcome>& tables,
                const std::vector<PlacedTable>& places, bool answer, Language language) {
    const Words& w = WordsFor(language);
    int page = -1;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableOutcome& t = tables[i];
        const PlacedTable& place = places[i];
        // Starting from -1, the first table opens page 0 without ending a page before it; later
        // ones end the current page before drawing the next header.
        while (page < place.page) {
            if (page >= 0) cairo_show_page(cr);
            ++page;
            Header(cr, std::string(answer ? w.answers : w.worksheet),
                   answer ? w.answersHint : w.worksheetHint, !answer, language);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), place.left, place.top - kLabelHeight, 12,
                 Align::Left, 0, true);
        DrawTable(cr, t, place.left, place.top, place.cell,
                  answer ? Picture::Answer : Picture::Blank);
        PredictionBoxes(cr, t, place.left, place.top + t.height * place.cell + 6 * kMm, answer,
                        language);
    }
    // Ends the last page. With no tables this would put out an empty page, which is why
    // WriteLessonPack skips the call then.
    cairo_show_page(cr);
}

struct CornerStyle {
    Corner corner;
    Rgb fill;
};
// The map's fills and the legend both read this list, so they cannot disagree; its order is the
// legend's order, left to right.
constexpr CornerStyle kCornerStyles[] = {
    {Corner::TopRight, {0.72, 0.84, 1.0}},
    {Corner::TopLeft, {1.0, 0.8, 0.6}},
    {Corner::BottomRight, {0.75, 0.93, 0.72}},
};
Rgb FillFor(Corner corner) {
    for (const CornerStyle& style : kCornerStyles)
        if (style.corner == corner) return style.fill;
    // White for a corner that has no entry in the list.
    return {1, 1, 1};
}

// Widths run to the right and heights upwards, each square taking the colour and name of the
// corner its table reaches.
void PatternPage(cairo_t* cr, const std::vector<TableOutcome>& every, Language language) {
    const Words& w = WordsFor(language);
    Header(cr, w.pattern, w.patternHint, false, language);
    // Finds a table by its size, whatever the order of the input. The pointers lead into every,
    // which outlives the map; of two entries with one size the later wins.
    std::map<std::pair<int, int>, const TableOutcome*> byTable;
    for (const TableOutcome& t : every) byTable[{t.width, t.height}] = &t;
    const double cell = 15 * kMm, left = kMargin + 18 * kMm, top = kHeaderHeight + 14 * kMm;
    for (int width = 1; width <= kLargestSimulated; ++width)
        for (int height = 1; height <= kLargestSimulated; ++height) {
            auto found = byTable.find({width, height});
            // A size that was not supplied keeps a blank square inside the grid.
            if (found == byTable.end()) continue;
            const double x = left + (width - 1) * cell;
            // Page coordinates grow downwards, so the height is turned over: height 1 lands in the
            // bottom row and the largest height at top.
            const double y = top + (kLargestSimulated - height) * cell;
            const Rgb fill = FillFor(found->second->corner);
            cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
            cairo_rectangle(cr, x, y, cell, cell);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            DrawText(cr, CornerName(found->second->corner, language), x + cell / 2,
                     y + cell / 2 - 4, language == Language::Japanese ? 8 : 6, Align::Centre);
        }
    // The grid comes after the fills, which would otherwise cover half of each line.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i <= kLargestSimulated; ++i) {
        cairo_move_to(cr, left + i * cell, top);
        cairo_line_to(cr, left + i * cell, top + kLargestSimulated * cell);
        cairo_move_to(cr, left, top + i * cell);
        cairo_line_to(cr, left + kLargestSimulated * cell, top + i * cell);
    }
    cairo_stroke(cr);
    const double bottom = top + kLargestSimulated * cell;
    for (int i = 1; i <= kLargestSimulated; ++i) {
        DrawText(cr, std::to_string(i), left + (i - 0.5) * cell, bottom + 1.5 * kMm, 10,
                 Align::Centre);
        // Row numbers count up from the bottom, as the squares do; the 6 points raise the figure
        // to the middle of its row.
        DrawText(cr, std::to_string(i), left - 2 * kMm, bottom - (i - 0.5) * cell - 6, 10,
                 Align::Right);
    }
    DrawText(cr, std::string(w.width) + " →", left + kLargestSimulated * cell / 2, bottom + 7 * kMm,
             11, Align::Centre);
    DrawText(cr, std::string(w.height) + " ↑", left - 8 * kMm, top - 8 * kMm, 11, Align::Centre);
    // The legend.
    double x = left, y = bottom + 16 * kMm;
    DrawText(cr, w.corner, x, y, 11, Align::Left, 0, true);
    y += 7 * kMm;
    for (const CornerStyle& style : kCornerStyles) {
        cairo_set_source_rgb(cr, style.fill.r, style.fill.g, style.fill.b);
        cairo_rectangle(cr, x, y, 8 * kMm, 6 * kMm);
        // Keeps the rectangle as the current path, so that the stroke below can outline it.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
        DrawText(cr, CornerName(style.corner, language), x + 10 * kMm, y + 1 * kMm, 10);
        x += 40 * kMm;
    }
    cairo_show_page(cr);
}

// Puts all rows on a single page in two blocks of 89 mm, the second starting 91 mm after the
// first; together they fill the 180 mm between the margins.
void ResultsPage(cairo_t* cr, const std::vector<TableOutcome>& every, Language language) {
    const Words& w = WordsFor(language);
    Header(cr, w.results, w.patternHint, false, language);
    const char* headings[] = {w.width, w.height, w.gcd, w.lcm, w.corner, w.bounces, w.squares};
    const double widths[] = {8, 8, 16, 16, 14, 14, 13};  // millimetres, 89 in all
    const double row = 4.6 * kMm, top = kHeaderHeight + 4 * kMm;
    // Rounded up so that the left block takes the odd row: 81 tables give 41 on the left and 40 on
    // the right.
    const std::size_t perColumn = (every.size() + 1) / 2;
    for (int column = 0; column < 2; ++column) {
        const double left = kMargin + column * 91 * kMm;
        double x = left;
        for (int i = 0; i < 7; ++i) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            // Given a width, the heading is centred in the column that starts at x and can wrap;
            // the cells below pass no width, so they pass the column's middle instead.
            DrawText(cr, headings[i], x, top, 7, Align::Centre, widths[i] * kMm, true);
            x += widths[i] * kMm;
        }
        const double first = top + 8 * kMm;
        cairo_set_line_width(cr, 0.6);
        cairo_move_to(cr, left, first - 1 * kMm);
        cairo_line_to(cr, left + 89 * kMm, first - 1 * kMm);
        cairo_stroke(cr);
        for (std::size_t k = 0; k < perColumn; ++k) {
            const std::size_t index = column * perColumn + k;
            // Reached in the right block when the number of tables is odd.
            if (index >= every.size()) break;
            const TableOutcome& t = every[index];
            const double y = first + k * row;
            // Shades every second row, before its text so that the figures stay on top.
            if (k % 2 == 1) {
                cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
                cairo_rectangle(cr, left, y - 0.6 * kMm, 89 * kMm, row);
                cairo_fill(cr);
            }
            const std::string cells[] = {
                std::to_string(t.width),        std::to_string(t.height),
                std::to_string(t.gcd),          std::to_string(t.lcm),
                CornerName(t.corner, language), std::to_string(t.bounces.size()),
                std::to_string(t.squares)};
            cairo_set_source_rgb(cr, 0, 0, 0);
            x = left;
            for (int i = 0; i < 7; ++i) {
                DrawText(cr, cells[i], x + widths[i] * kMm / 2, y, 8.5, Align::Centre);
                x += widths[i] * kMm;
            }
        }
    }
    cairo_show_page(cr);
}

// Takes over the caller's reference to the surface and releases it on success and failure alike.
// The result is empty on success.
std::string Finish(cairo_surface_t* surface, const std::string& file) {
    cairo_surface_finish(surface);
    // Read after finishing, since the last output is written then and can still fail, and before
    // the surface is released. A surface that could not be created also reports its error here, as
    // cairo returns an error surface rather than null.
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return {};
    return "cannot write " + file + " (" + cairo_status_to_string(status) + ").";
}

}  // namespace

// Holds two pairs of one shape: 4 × 2 doubles 2 × 1, and 6 × 4 doubles 3 × 2. All six fit on one
// page in rows of two: the rows start at 40, 108 and 186 mm, and the last ends at 274 of the 282
// available.
std::vector<TableOutcome> DefaultWorksheetTables() {
    std::vector<TableOutcome> tables;
    for (auto [width, height] : {std::pair{2, 1}, {3, 2}, {4, 2}, {4, 3}, {5, 3}, {6, 4}})
        tables.push_back(Describe(PathOf(width, height)));
    return tables;
}

// Rows of tables, left to right, a new page when the next row does not fit.
std::vector<PlacedTable> LayOutWorksheets(const std::vector<TableOutcome>& tables) {
    std::vector<PlacedTable> places;
    int page = 0;
    double x = kMargin, y = kHeaderHeight, rowHeight = 0;
    for (const TableOutcome& t : tables) {
        const double width = ItemWidth(t), height = ItemHeight(t);
        // An item at the left margin is never moved down, so one wider than the page still gets a
        // row of its own.
        if (x > kMargin && x + width > kPageWidth - kMargin) {
            x = kMargin;
            y += rowHeight;
            rowHeight = 0;
        }
        // The first row of a page stays even when it is too tall; moving it would leave an empty
        // page and gain no room.
        if (y > kHeaderHeight && y + height > kPageHeight - kMargin) {
            ++page;
            x = kMargin;
            y = kHeaderHeight;
            rowHeight = 0;
        }
        // Stores the grid's own corner, below the label, rather than the corner of the whole item.
        places.push_back({page, x, y + kLabelHeight, CellFor(t)});
        x += width;
        rowHeight = std::max(rowHeight, height);
    }
    return places;
}

std::string WriteLessonPack(const std::string& file, const std::vector<TableOutcome>& tables,
                            const std::vector<TableOutcome>& everyTable, Language language) {
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                   language == Language::Japanese
                                       ? "玉突きシミュレーション 授業プリント"
                                       : "Tamatsuki lesson pack");
    cairo_t* cr = cairo_create(surface);
    // One layout serves both passes, so a table has the same place on its worksheet and its answer
    // page.
    const std::vector<PlacedTable> places = LayOutWorksheets(tables);
    if (!tables.empty()) {
        TablePages(cr, tables, places, false, language);
        TablePages(cr, tables, places, true, language);
    }
    PatternPage(cr, everyTable, language);
    ResultsPage(cr, everyTable, language);
    // Drops the context's hold on the surface before it is finished.
    cairo_destroy(cr);
    return Finish(surface, file);
}

// Stops at the first picture that fails and returns its error; pictures already written stay. The
// folder must exist, and a size listed twice writes the same file twice.
std::string WriteAnswerPictures(const std::string& folder,
                                const std::vector<TableOutcome>& tables) {
    for (const TableOutcome& t : tables) {
        const double cell = CellFor(t), margin = 12 * kMm;
        const std::string file = folder + "/tamatsuki-" + std::to_string(t.width) + "x" +
                                 std::to_string(t.height) + ".svg";
        // The canvas fits the table: 3 × 2 at 10 mm gives 30 + 24 = 54 mm across and 20 + 24 + 12
        // = 56 mm down.
        cairo_surface_t* surface = cairo_svg_surface_create(
            file.c_str(), t.width * cell + 2 * margin, t.height * cell + 2 * margin + kLabelHeight);
        cairo_t* cr = cairo_create(surface);
        // An SVG has no background of its own, so white is painted first to keep the black lines
        // readable on a dark slide.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), margin, margin / 2, 12, Align::Left, 0, true);
        DrawTable(cr, t, margin, margin + kLabelHeight, cell, Picture::Answer);
        cairo_destroy(cr);
        if (std::string error = Finish(surface, file); !error.empty()) return error;
    }
    return {};
}

}  // namespace lesson

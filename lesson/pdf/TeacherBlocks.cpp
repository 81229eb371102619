// The blocks of the teacher's pages: the results table, the plan's tables
// and boards, the groups' tables and the prose.
#include <algorithm>
#include <vector>

#include "Blocks.h"
#include "Drawing.h"

namespace lesson::pdf {

using namespace pages;

// Headings start at top, but the rule and the rows hang from the fixed kResultsTop, so the wrapped
// headings have to fit between the two. The page's bottom isn't checked here: the rows must
// already be cut to what one page holds. Returns the y where the next row would go, which is
// kResultsTop when there are no rows.
double Draw(cairo_t* cr, const document::ResultsTable& results, double top, Language) {
    const auto& widths = kResultsColumns;
    double lefts[10] = {kMargin};
    // Ten edges for nine columns: lefts[i + 1] is also column i's right edge, which the cells
    // below need to find their middle.
    for (int i = 0; i < 9; ++i) lefts[i + 1] = lefts[i] + widths[i] * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    const Tagged table(cr, "Table");
    // Wrapped within their columns, never broken inside a word.
    {
        const Tagged heads(cr, "TR");
        for (int i = 0; i < 9; ++i)
            DrawText(cr, results.headings[i], lefts[i] + 0.5 * kMm, top, 10, Align::Centre,
                     widths[i] * kMm - 1 * kMm, true, "TH");
    }
    Line(cr, kMargin, kResultsTop - 1 * kMm, kPageWidth - kMargin, kResultsTop - 1 * kMm, 0.6);
    double y = kResultsTop;
    for (std::size_t k = 0; k < results.rows.size(); ++k, y += kResultRow) {
        // k counts from 0, so the second, fourth and later even rows are shaded. The band goes
        // down before the text, which it would otherwise cover, and black is set again after it.
        if (k % 2 == 1) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_rectangle(cr, kMargin, y - 0.6 * kMm, kPageWidth - 2 * kMargin, kResultRow);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        const Tagged cells(cr, "TR");
        for (int i = 0; i < 9; ++i)
            DrawText(cr, results.rows[k][i], (lefts[i] + lefts[i + 1]) / 2, y, 10, Align::Centre, 0,
                     false, "TD");
    }
    return y;
}

// A table of the plan, its text wrapped within its columns. Returns the y below it.
double Draw(cairo_t* cr, const document::PlanTable& plan, double y, Language) {
    const std::size_t n = plan.widths.size();
    // Holds n + 1 edges, the last being the table's right side: widths of 30 and 40 give kMargin,
    // then 30 mm and 70 mm beyond it.
    std::vector<double> lefts = {kMargin};
    for (double width : plan.widths) lefts.push_back(lefts.back() + width * kMm);
    auto rule = [&](double at) { Line(cr, kMargin, at, lefts.back(), at, 0.5); };
    constexpr double kSize = 10;  // five columns on A4 at the least a teacher reads
    cairo_set_source_rgb(cr, 0, 0, 0);
    double head = 0;
    const Tagged table(cr, "Table");
    {
        const Tagged heads(cr, "TR");
        for (std::size_t i = 0; i < n; ++i)
            head = std::max(head,
                            DrawText(cr, plan.headings[i], lefts[i] + 1.2 * kMm, y + 1 * kMm, kSize,
                                     Align::Left, plan.widths[i] * kMm - 2.4 * kMm, true, "TH"));
    }
    rule(y);
    // The tallest heading sets the height, with 1 mm above it and 1 mm below.
    y += head + 2 * kMm;
    for (const auto& row : plan.rows) {
        rule(y);
        const Tagged cells(cr, "TR");
        const double top = y + 1.2 * kMm;
        double height = 0;
        // Each row needs at least n texts, as its size isn't checked. The tallest cell sets the
        // row's height: cells of 4 mm and 9 mm give 9 + 2 × 1.2 = 11.4 mm. Empty cells add
        // nothing.
        for (std::size_t column = 0; column < n; ++column)
            if (!row[column].empty())
                height = std::max(
                    height,
                    DrawText(cr, row[column], lefts[column] + 1.2 * kMm, top, kSize, Align::Left,
                             plan.widths[column] * kMm - 2.4 * kMm, column == 0, "TD"));
            else
                EmptyCell(cr);
        y = top + height + 1.2 * kMm;
    }
    // Each row draws only the rule above itself, so the last one is closed here.
    rule(y);
    return y + 3 * kMm;
}

// A board in outline: its frame, its columns side by side, each a heading and its lines.
double Draw(cairo_t* cr, const document::BoardPlan& board, double y, Language) {
    // The frame's height is fixed and the text isn't measured against it, so the y returned
    // doesn't depend on how many lines the columns hold.
    const double width = kPageWidth - 2 * kMargin, height = 58 * kMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    y += DrawText(cr, board.title, kMargin, y, 12, Align::Left, 0, true, "H2") + 1.5 * kMm;
    Box(cr, kMargin, y, width, height, 1.2);
    const double column = width / static_cast<double>(board.columns.size());
    for (std::size_t i = 0; i < board.columns.size(); ++i) {
        const double x = kMargin + static_cast<double>(i) * column;
        // Only between columns: three columns get two dividers, each 3 mm short of the frame at
        // both ends.
        if (i > 0) Line(cr, x, y + 3 * kMm, x, y + height - 3 * kMm, 0.4);
        double line = y + 3 * kMm;
        line += DrawText(cr, board.columns[i].first, x + 3 * kMm, line, kTeacherSize, Align::Left,
                         column - 6 * kMm, true) +
                1.5 * kMm;
        for (const std::string& text : board.columns[i].second)
            line +=
                DrawText(cr, text, x + 3 * kMm, line, kTeacherSize, Align::Left, column - 6 * kMm) +
                0.5 * kMm;
    }
    return y + height + 6 * kMm;
}

// As many groups as the page has room for.
double Draw(cairo_t* cr, const document::GroupList& groups, double y, Language) {
    const double rowHeight = 6 * kMm;
    const Tagged table(cr, "Table");
    for (const auto& [label, sizes] : groups.groups) {
        // Tested before drawing, so no row is cut: with 15 mm left, two rows of 6 mm are drawn and
        // the remaining groups are left out.
        if (y + rowHeight > kContentBottom) break;
        const Tagged row(cr, "TR");
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, label, kMargin, y, kTeacherSize, Align::Left, 0, true, "TH");
        DrawText(cr, sizes, kMargin + 28 * kMm, y, kTeacherSize, Align::Left, 0, false, "TD");
        y += rowHeight;
    }
    return y;
}

double Draw(cairo_t* cr, const document::Paragraph& paragraph, double y, Language) {
    using Kind = document::Paragraph::Kind;
    using Gap = document::Paragraph::Gap;
    y += paragraph.gap == Gap::Large ? 2 * kMm : paragraph.gap == Gap::Small ? 1 * kMm : 0;
    // Every kind but Body is bold and tagged H2, though only Heading is set at 12.
    const bool bold = paragraph.kind != Kind::Body;
    cairo_set_source_rgb(cr, 0, 0, 0);
    return y +
           DrawText(cr, paragraph.text, kMargin, y,
                    paragraph.kind == Kind::Heading ? 12 : kTeacherSize, Align::Left,
                    kPageWidth - 2 * kMargin, bold, bold ? "H2" : "P") +
           2.5 * kMm;
}

}  // namespace lesson::pdf

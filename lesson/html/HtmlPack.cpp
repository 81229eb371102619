/*
 * Turns a laid-out document into HTML, one section per page. SheetsOf writes each page's band,
 * header and body, passing every block to Renderer, which returns its markup as a string. Table
 * figures take another path: Renderer returns nothing for them, and FiguresOf draws them
 * afterwards in one SVG at the page coordinates the layout gave them. The page's index also goes
 * to Renderer, where it keeps the ids of a corner map's fill patterns apart from those of other
 * pages.
 */
#include "HtmlPack.h"

#include <algorithm>
#include <map>

#include "Svg.h"
#include "lesson/document/Clauses.h"

namespace lesson::html {
namespace {

using namespace pages;
using document::Block;

// A text as the page shows it: escaped, '|' a place a line may break.
std::string Words(const std::string& text) {
    // The tags go in after the escaping, which would otherwise turn them into visible text. So
    // callers must pass plain text here, not markup. A '|' becomes a permitted break, a newline a
    // forced one.
    std::string out;
    for (char c : Escaped(document::Clauses(text))) {
        if (c == '|')
            out += "<wbr>";
        else
            out += c;
    }
    // A line break the words table gives.
    for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at))
        out.replace(at, 1, "<br>");
    return out;
}

// A data attribute changes nothing in the layout by itself: whatever sizes the columns has to read
// it from there.
std::string Widths(const std::vector<double>& widths) {
    std::string cols = "<colgroup>";
    for (double w : widths) cols += "<col data-width=\"" + Number(w) + "\">";
    return cols + "</colgroup>";
}

// Headings and cells all go through Words, so they are plain text; an empty string gives an empty
// cell, as room to write in. The numbers of headings, widths and cells are not compared, so the
// caller must keep them equal. Without a rowHeight the data-row attribute is left out.
std::string Table(const std::vector<std::string>& headings, const std::vector<double>& widths,
                  const std::vector<std::vector<std::string>>& rows, const char* kind,
                  const std::string& rowHeight = "") {
    std::string html = std::string("<table class=\"") + kind + "\"" +
                       (rowHeight.empty() ? "" : " data-row=\"" + rowHeight + "\"") + ">" +
                       Widths(widths) + "<thead><tr>";
    for (const std::string& h : headings) html += "<th scope=\"col\">" + Words(h) + "</th>";
    html += "</tr></thead><tbody>";
    for (const auto& row : rows) {
        html += "<tr>";
        for (const std::string& cell : row) html += "<td>" + Words(cell) + "</td>";
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

// One call operator for each kind of block. std::visit needs them all, so a new kind does not
// compile until it has its own here.
struct Renderer {
    int sheet;  // for ids unique in the pack

    std::string operator()(const document::Terms& t) const {
        const TableOutcome& e = t.example;
        // The tightest of three limits, so that the picture fits its box without its squares
        // passing 8 mm. A table 9 wide and 3 high gets 36 / 9 = 4 mm, as the height would allow 8;
        // one 3 by 2 could have 12 mm and is held to 8.
        const double cell = std::min({8 * kMm, kExampleWidth / e.width, kExampleHeight / e.height});
        // Room around the grid: 6 mm on either side, 14 above for the name and bounce numbers, 6
        // below. The offsets given to TableSvg are the same 6 and 14, so change them together. A 6
        // by 4 table at 6 mm makes a picture 48 by 44 mm.
        const double w = e.width * cell + 12 * kMm, h = e.height * cell + 20 * kMm;
        std::string html =
            "<div class=\"terms\"><div class=\"words\"><h4>" + Words(t.heading) + "</h4>";
        for (const std::string& line : t.lines) html += "<p>" + Words(line) + "</p>";
        // The viewBox repeats the size in points, so one unit inside the picture is one point.
        html += "</div><figure><svg width=\"" + Number(w) + "pt\" height=\"" + Number(h) +
                "pt\" viewBox=\"0 0 " + Number(w) + " " + Number(h) +
                "\" role=\"img\" aria-label=\"" + Escaped(t.exampleAlt) + "\">" +
                SvgText(t.exampleName, 0, 12, 12, "start", true) +
                TableSvg(e, 6 * kMm, 14 * kMm, cell, true) + "</svg><figcaption>" +
                Words(t.notation) + "</figcaption></figure></div>";
        return html;
    }
    std::string operator()(const document::TableFigure&) const { return ""; }  // on the page's svg
    std::string operator()(const document::FormTable& f) const {
        return Table(f.headings, f.widths, f.rows, "form", Number(f.rowHeight));
    }
    std::string operator()(const document::Reflection& r) const {
        return "<div class=\"reflection\"><h4>" + Words(r.heading) + "</h4><p>" + Words(r.prompt) +
               "</p><div class=\"room\"></div></div>";
    }
    std::string operator()(const document::NoteBox& n) const {
        std::string html = "<div class=\"note\"><h4>" + Words(n.heading) + "</h4>";
        for (const std::string& line : n.lines) html += "<p>" + Words(line) + "</p>";
        return html + "</div>";
    }
    std::string operator()(const document::CornerMap& m) const {
        // Both ends count: columns 3 to 7 are five.
        const int columns = m.lastColumn - m.firstColumn + 1;
        // The map's cell is given in millimetres, unlike a placed table's, which is in points
        // already.
        const double cell = m.cell * kMm, left = kMapLeft, top = 9 * kMm;
        const double width = left + columns * cell + 4 * kMm,
                     height = top + m.sides * cell + 14 * kMm;
        // Keyed by width and height, so tables of the same size share one square and the last in
        // the list decides its corner.
        std::map<std::pair<int, int>, Corner> corners;
        for (const TableOutcome& t : m.tables) corners[{t.width, t.height}] = t.corner;
        const std::string id = "s" + std::to_string(sheet);
        std::string svg = "<svg class=\"map\" width=\"" + Number(width) + "pt\" height=\"" +
                          Number(height) + "pt\" viewBox=\"0 0 " + Number(width) + " " +
                          Number(height) + "\" role=\"img\" aria-label=\"" + Escaped(m.alt) +
                          "\">" + PatternsSvg(id);
        for (auto [size, corner] : corners) {
            // Only the width is tested. Heights must lie between 1 and m.sides, or the square
            // would land outside the grid.
            if (size.first < m.firstColumn || size.first > m.lastColumn) continue;
            const double x = left + (size.first - m.firstColumn) * cell;
            // SVG counts y downwards while the heights grow upwards: with five sides, height 5
            // starts at the top edge and height 1 four squares below it.
            const double y = top + (m.sides - size.second) * cell;
            // Later shapes cover earlier ones, so the order matters: the pattern, the white disc
            // that clears a space in it, then the mark.
            svg += Fill(corner, id, x, y, cell, cell) + "<circle cx=\"" + Number(x + cell / 2) +
                   "\" cy=\"" + Number(y + cell / 2) + "\" r=\"" + Number(cell * kMapDiscShare) +
                   "\" fill=\"#fff\"/>" +
                   CornerMarkSvg(corner, x + cell / 2, y + cell / 2, cell * kMapMarkShare);
        }
        // One line more than there are squares, to close the last one. The lines come after the
        // fills, which would otherwise cover half their thickness.
        for (int i = 0; i <= columns; ++i)
            svg += "<line x1=\"" + Number(left + i * cell) + "\" y1=\"" + Number(top) + "\" x2=\"" +
                   Number(left + i * cell) + "\" y2=\"" + Number(top + m.sides * cell) +
                   "\" stroke=\"#000\" stroke-width=\"0.6\"/>";
        for (int i = 0; i <= m.sides; ++i)
            svg += "<line x1=\"" + Number(left) + "\" y1=\"" + Number(top + i * cell) + "\" x2=\"" +
                   Number(left + columns * cell) + "\" y2=\"" + Number(top + i * cell) +
                   "\" stroke=\"#000\" stroke-width=\"0.6\"/>";
        const double bottom = top + m.sides * cell;
        for (int i = 0; i < columns; ++i)
            svg += SvgText(std::to_string(m.firstColumn + i), left + (i + 0.5) * cell,
                           bottom + 5.5 * kMm, kBodySize, "middle");
        // Numbered from the bottom up, each number level with the middle of its row; the 4 points
        // lower it, as text stands on its baseline.
        for (int i = 1; i <= m.sides; ++i)
            svg += SvgText(std::to_string(i), left - 2 * kMm, bottom - (i - 0.5) * cell + 4,
                           kBodySize, "end");
        svg += SvgText(m.acrossAxis, left + columns * cell / 2, bottom + 11.5 * kMm, kBodySize,
                       "middle") +
               SvgText(m.upAxis, 2, top - 3 * kMm, kBodySize) + "</svg>";
        // Without a legend heading the map stands alone: the rule box below is skipped too, even
        // if it has a heading.
        if (m.legendHeading.empty()) return svg;
        std::string legend = "<div class=\"legend\"><h4>" + Words(m.legendHeading) + "</h4><ul>";
        // The samples use the patterns defined in the map's own SVG. That works because ids hold
        // for the whole HTML document, and it is why the map must be written out with its legend.
        for (const auto& [corner, name] : m.legend) {
            legend += "<li><svg viewBox=\"0 0 30 24\" aria-hidden=\"true\">" +
                      (m.filled ? Fill(corner, id, 0, 0, 30, 24) +
                                      "<circle cx=\"15\" cy=\"12\" r=\"8.5\" fill=\"#fff\"/>"
                                : std::string()) +
                      SvgRect(0.3, 0.3, 29.4, 23.4, 0.6) + CornerMarkSvg(corner, 15, 12, 12.8) +
                      "</svg>" + Words(name) + "</li>";
        }
        legend += "</ul></div>";
        if (!m.ruleHeading.empty())
            legend += "<div class=\"rule\"><h4>" + Words(m.ruleHeading) +
                      "</h4><div class=\"room\"></div></div>";
        return svg + legend;
    }
    std::string operator()(const document::Question& q) const {
        return std::string("<div class=\"question\"><p>") + Words(q.text) +
               "</p><div class=\"box " +
               (q.room == document::Question::Room::Large ? "large" : "small") + "\"></div></div>";
    }
    std::string operator()(const document::TableQuestion& q) const {
        std::vector<std::vector<std::string>> rows;
        // The table's name, then four cells left for the pupil: five in all, to match
        // kLargeTablesColumns.
        for (const std::string& t : q.tables) rows.push_back({t, "", "", "", ""});
        return "<div class=\"question\"><p>" + Words(q.text) + "</p>" +
               Table({q.headings.begin(), q.headings.end()},
                     {kLargeTablesColumns.begin(), kLargeTablesColumns.end()}, rows, "large") +
               "</div>";
    }
    std::string operator()(const document::ResultsTable& r) const {
        std::vector<std::vector<std::string>> rows;
        // Copied into vectors because Table takes rows of any length. A change in the number of
        // columns must also reach kResultsColumns, which holds nine widths.
        for (const auto& row : r.rows) rows.emplace_back(row.begin(), row.end());
        return Table({r.headings.begin(), r.headings.end()},
                     {kResultsColumns.begin(), kResultsColumns.end()}, rows, "results");
    }
    std::string operator()(const document::PlanTable& p) const {
        return Table(p.headings, p.widths, p.rows, "plan");
    }
    std::string operator()(const document::BoardPlan& b) const {
        std::string html =
            "<div class=\"board\"><h4>" + Words(b.title) + "</h4><div class=\"slate\">";
        for (const auto& [heading, lines] : b.columns) {
            html += "<div><h5>" + Words(heading) + "</h5>";
            for (const std::string& line : lines) html += "<p>" + Words(line) + "</p>";
            html += "</div>";
        }
        return html + "</div></div>";
    }
    std::string operator()(const document::GroupList& g) const {
        std::string html = "<table class=\"groups\"><tbody>";
        for (const auto& [label, sizes] : g.groups)
            html +=
                "<tr><th scope=\"row\">" + Words(label) + "</th><td>" + Words(sizes) + "</td></tr>";
        return html + "</tbody></table>";
    }
    std::string operator()(const document::Paragraph& p) const {
        using Kind = document::Paragraph::Kind;
        using Gap = document::Paragraph::Gap;
        // The leading space parts the two class names: an aim with a small gap gets "aim small",
        // and one with neither gap stays "aim".
        const char* gap = p.gap == Gap::Large ? " large" : p.gap == Gap::Small ? " small" : "";
        if (p.kind == Kind::Heading)
            return std::string("<h4 class=\"prose") + gap + "\">" + Words(p.text) + "</h4>";
        return std::string("<p class=\"") + (p.kind == Kind::Aim ? "aim" : "prose") + gap + "\">" +
               Words(p.text) + "</p>";
    }

    static std::string Fill(Corner corner, const std::string& id, double x, double y, double w,
                            double h) {
        // Two corners have a pattern; the others return nothing and keep a plain square, told
        // apart by their mark alone. The id's ending, h or d, must match the patterns PatternsSvg
        // defines for the same prefix.
        if (corner != Corner::TopLeft && corner != Corner::BottomRight) return "";
        return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
               "\" height=\"" + Number(h) + "\" fill=\"url(#" + id +
               (corner == Corner::TopLeft ? "h" : "d") + ")\"/>";
    }
};

// The page's tables, where the layout put them, each with its boxes.
std::string FiguresOf(const document::Page& page, Language language) {
    std::string svg;
    for (const Block& block : page.blocks) {
        const auto* f = std::get_if<document::TableFigure>(&block);
        if (!f) continue;
        const TableOutcome& t = f->table;
        // The place is in page points, and so is the SVG's viewBox, so the layout's numbers are
        // used unchanged.
        const PlacedTable& place = f->place;
        // The picture alone is the image; its questions' labels and boxes stand
        // beside it as text, for a screen reader to read.
        svg += "<g><g role=\"img\" aria-label=\"" + Escaped(f->alt) + "\">" +
               SvgText(f->name, place.left, place.top - kLabelHeight + 14, 14, "start", true) +
               TableSvg(t, place.left, place.top, place.cell, f->answers) + "</g>";
        // The questions hang from the table's bottom wall. A table 4 high with 10 mm squares and
        // its top at 40 mm has its head at 40 + 40 + 8 = 88 mm and its rows at 94, 105 and 116 mm.
        const QuestionRows rows = QuestionRowsOf(t, place);
        const double top = rows.head;
        // The boxes start where the label column ends: 28 mm from the table's left in Japanese, 20
        // mm otherwise.
        const double box = place.left + BlockFor(language).label, boxWidth = BlockFor(language).box;
        svg += SvgText(f->boxHead, box + boxWidth / 2, top + kHeadSize, kHeadSize, "middle");
        // Three rows, as kBlockHeight reserves; labels, and values on answer pages, must hold
        // three entries.
        for (int i = 0; i < 3; ++i) {
            const double row = rows.Row(i);
            svg += SvgText(f->labels[i], place.left, row + QuestionRows::kLabelDrop + kBodySize,
                           kBodySize) +
                   SvgRect(box, row, boxWidth, kBoxHeight, 0.8);
            // The box is drawn either way; only the answer pages fill it, in a colour of their
            // own.
            if (f->answers)
                svg += "<g fill=\"#002673\">" +
                       SvgText(f->values[i], box + boxWidth / 2,
                               row + QuestionRows::kAnswerDrop + 11, 11, "middle") +
                       "</g>";
        }
        // SVG text does not wrap by itself, so the note is an HTML paragraph inside the picture.
        // Its 3 mm gap from the boxes is taken off its width, leaving 39 of the 42 mm, and it may
        // be as high as the three rows.
        if (!f->beyondNote.empty())
            svg += "<foreignObject x=\"" + Number(box + boxWidth + 3 * kMm) + "\" y=\"" +
                   Number(top + 6 * kMm) + "\" width=\"" + Number(kBeyondNoteWidth - 3 * kMm) +
                   "\" height=\"" + Number(3 * kRowPitch) +
                   "\"><p xmlns=\"http://www.w3.org/1999/xhtml\" "
                   "class=\"beyond\">" +
                   Words(f->beyondNote) + "</p></foreignObject>";
        svg += "</g>";
    }
    // A page without tables gets no SVG at all, rather than an empty one.
    if (svg.empty()) return "";
    return "<svg class=\"figures\" viewBox=\"0 0 " + Number(kPageWidth) + " " +
           Number(kPageHeight) + "\">" + svg + "</svg>";
}

// Each underscore becomes a blank to write on, so two in a row make two blanks. The line skips
// Words: a '|' in it would be shown as it is.
std::string NameLine(const std::string& line) {
    std::string html = "<p class=\"name\">";
    for (char c : Escaped(line)) {
        if (c == '_')
            html += "<span class=\"write\"></span>";
        else
            html += c;
    }
    return html + "</p>";
}

}  // namespace

std::string SheetsOf(const document::Document& document) {
    std::string html;
    const std::size_t count = document.pages.size();
    for (std::size_t i = 0; i < count; ++i) {
        const document::Page& page = document.pages[i];
        // A page without a hint has a shorter header, and its body is marked "high" instead.
        const bool hint = !page.heading.hint.empty();
        html += "<section class=\"sheet\" lang=\"" + document.languageCode + "\">";
        if (!page.band.empty()) html += "<p class=\"band\">" + Words(page.band) + "</p>";
        // Under the section's own heading (h2): each sheet an h3, named apart by its
        // page where titles repeat, its parts h4.
        html += "<header><h3 aria-label=\"" + Escaped(page.heading.title) + " (" +
                std::to_string(i + 1) + " / " + std::to_string(count) + ")\">" +
                Words(page.heading.title) + "</h3>";
        if (!page.heading.nameLine.empty()) html += NameLine(page.heading.nameLine);
        if (hint) html += "<p class=\"hint\">" + Words(page.heading.hint) + "</p>";
        html += std::string("</header><div class=\"body") + (hint ? "" : " high") + "\">";
        // The index counts from 0 and the printed page number from 1, so page 1 has the pattern
        // prefix s0.
        const Renderer renderer{static_cast<int>(i)};
        for (const Block& block : page.blocks) html += std::visit(renderer, block);
        // The figures stand outside the body, since their coordinates are the page's and not those
        // of the text flow.
        html += "</div>" + FiguresOf(page, document.language) + "<p class=\"number\">" +
                std::to_string(i + 1) + " / " + std::to_string(count) + "</p></section>";
    }
    return html;
}

}  // namespace lesson::html

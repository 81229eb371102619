/*
 * Builds SVG markup as plain strings: each drawing function returns finished elements for its
 * caller to place inside an svg element. Computed lengths go through Number and the named inks
 * through Colour, so figures take one form throughout, while SvgText passes its words through
 * Escaped. TableSvg turns the model's points, whose y runs upwards, into page points, whose y runs
 * downwards, and appends its parts in painting order, because SVG draws later elements over
 * earlier ones. Nothing is kept between calls.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lesson/document/Ink.h"

namespace lesson::html {
namespace {

// Components must lie between 0 and 1: each is scaled to 255 and rounded to the nearest whole
// number, then written as two hex digits. 0.5 gives 127.5, rounded to 128, written 80. A component
// above 1 could need a third digit and spoil the colour.
std::string Colour(const Rgb& c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return text;
}

std::string Line(double x1, double y1, double x2, double y2, const Rgb& c, double width) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" stroke=\"" + Colour(c) + "\" stroke-width=\"" +
           Number(width) + "\"/>";
}

std::string Disk(double cx, double cy, double r, const Rgb& c) {
    return "<circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) +
           "\" fill=\"" + Colour(c) + "\"/>";
}

}  // namespace

// One pass over the bytes, so the & of an entity just written is not escaped again: "a<b" becomes
// "a&lt;b". The bytes of Japanese characters in UTF-8 never equal these four ASCII signs and pass
// through whole.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The anchor goes in unescaped, so it must be one of SVG's own words: start, middle or end. It
// says which part of the text stands at x.
std::string SvgText(const std::string& text, double x, double y, double size, const char* anchor,
                    bool bold) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" + Number(size) +
           "\" text-anchor=\"" + anchor + "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" +
           Escaped(text) + "</text>";
}

std::string SvgRect(double x, double y, double width, double height, double line) {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"" +
           Number(line) + "\"/>";
}

std::string TableSvg(const TableOutcome& t, double left, double top, double cell, bool answer) {
    const double width = t.width * cell, height = t.height * cell;
    const TableInk ink = TableInkFor(cell);
    // Flips y, as the model counts up from the bottom left corner and SVG down from the top. On a
    // 3 × 2 table with cell 10 and left and top 0, (0, 0) lands at (0, 20) and (3, 2) at (30, 0).
    auto at = [&](const Point& p) {
        return std::pair{left + p.x * cell, top + height - p.y * cell};
    };
    std::string svg = "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">";
    // Inner lines only, from 1 to one short of the size: the outer edge is drawn after them as a
    // rectangle, over their ends. A table one square wide gets no upright line here.
    for (int i = 1; i < t.width; ++i)
        svg += Line(left + i * cell, top, left + i * cell, top + height, kGridLine, kGridWidth);
    for (int j = 1; j < t.height; ++j)
        svg += Line(left, top + j * cell, left + width, top + j * cell, kGridLine, kGridWidth);
    svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"" +
           Number(kTableEdge) + "\"/>";
    if (answer) {
        std::string points;
        for (const Point& p : t.turns) {
            const auto [x, y] = at(p);
            points += Number(x) + "," + Number(y) + " ";
        }
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Colour(kPathColour) +
               "\" stroke-width=\"" + Number(ink.path) + "\"/>";
        // Numbers count from 1 in the order of the bounces, and each stands outside the table
        // beside its own wall, clear of the path.
        for (std::size_t k = 0; k < t.bounces.size(); ++k) {
            const auto [x, y] = at(t.bounces[k].at);
            svg += Disk(x, y, ink.mark, kPathColour);
            const Wall wall = t.bounces[k].wall;
            const double size = ink.number, gap = ink.gap;
            const double nx = wall == Wall::Left ? x - gap : wall == Wall::Right ? x + gap : x;
            // y is the text's baseline, not its top. Below the bottom wall the text's own size is
            // therefore added to the gap: with y 20, gap 3 and size 8 the baseline is 31. Beside a
            // left or right wall the baseline drops by about a third of the size, which centres
            // the digits on the bounce.
            const double ny = wall == Wall::Top      ? y - gap
                              : wall == Wall::Bottom ? y + gap + size
                                                     : y + size * 0.35;
            svg += SvgText(std::to_string(k + 1), nx, ny, size,
                           wall == Wall::Left    ? "end"
                           : wall == Wall::Right ? "start"
                                                 : "middle");
        }
    }
    // The start corner and an arrow along the first direction.
    const auto [sx, sy] = at({0, 0});
    svg += Disk(sx, sy, ink.start, kInk);
    const ArrowSize arrow = StartArrow(cell);
    // The first move is diagonal, so the reach is split equally between x and y: a reach of 14.14
    // gives about 10 each way. y is subtracted because up on the page is a smaller y.
    const double ex = sx + arrow.reach / std::sqrt(2.0), ey = sy - arrow.reach / std::sqrt(2.0);
    svg += Line(sx, sy, ex, ey, kInk, kArrowLine);
    // The head is a right-angled triangle with its right angle at the tip, one side running left
    // and the other down, so it lies evenly about the 45 degree line. It names no fill and takes
    // SVG's default black.
    svg += "<polygon points=\"" + Number(ex) + "," + Number(ey) + " " + Number(ex - arrow.head) +
           "," + Number(ey) + " " + Number(ex) + "," + Number(ey + arrow.head) + "\"/>";
    // Drawn last so that the corner's ring and disk cover the end of the path. The last turn is
    // taken as the corner reached, so with answer set the table must hold at least one turn.
    if (answer) {
        const auto [cx, cy] = at(t.turns.back());
        svg += "<circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" +
               Number(ink.ring) + "\" fill=\"none\" stroke=\"" + Colour(kCornerColour) +
               "\" stroke-width=\"" + Number(kRingLine) + "\"/>";
        svg += Disk(cx, cy, ink.disk, kCornerColour);
    }
    return svg + "</g>";
}

std::string CornerMarkSvg(Corner corner, double cx, double cy, double size) {
    const double r = size / 2;
    const std::string stroke =
        "fill=\"none\" stroke=\"#000\" stroke-width=\"" + Number(MarkLine(size)) + "\"";
    // Offsets are fractions of half the size, measured from the centre with y downwards. With size
    // 10, point(0, -1) is 5 above the centre, the triangle's tip.
    auto point = [&](double x, double y) { return Number(cx + x * r) + "," + Number(cy + y * r); };
    switch (corner) {
        case Corner::TopRight:
            return "<circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) +
                   "\" " + stroke + "/>";
        case Corner::TopLeft:
            return "<polygon points=\"" + point(0, -1) + " " + point(kTriangleHalf, kTriangleBase) +
                   " " + point(-kTriangleHalf, kTriangleBase) + "\" " + stroke + "/>";
        case Corner::BottomLeft:
            return "<rect x=\"" + Number(cx - r * kSquareHalf) + "\" y=\"" +
                   Number(cy - r * kSquareHalf) + "\" width=\"" + Number(2 * r * kSquareHalf) +
                   "\" height=\"" + Number(2 * r * kSquareHalf) + "\" " + stroke + "/>";
        // Bottom right arrives here: a cross made of two separate strokes in one path, the second
        // M lifting the pen between them.
        default:
            return "<path d=\"M" + point(-kCrossArm, -kCrossArm) + "L" +
                   point(kCrossArm, kCrossArm) + "M" + point(kCrossArm, -kCrossArm) + "L" +
                   point(-kCrossArm, kCrossArm) + "\" " + stroke + "/>";
    }
}

// The id is written unescaped and should differ between drawings on one page, since a fill looks
// its pattern up by id in the whole document. userSpaceOnUse keeps the pitch in the drawing's own
// units, so hatching is equally dense in small and large shapes.
std::string PatternsSvg(const std::string& id) {
    const std::string ink = Colour(kPatternInk), pitch = Number(kHatchPitch);
    const std::string dot = Number(kDotPitch), radius = Number(kDotRadius);
    return "<defs><pattern id=\"" + id + "h\" width=\"" + pitch + "\" height=\"" + pitch +
           "\" patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\"><line x1=\"0\" "
           "y1=\"0\" x2=\"0\" y2=\"" +
           pitch + "\" stroke=\"" + ink + "\" stroke-width=\"" + Number(kHatchLine) +
           "\"/></pattern><pattern id=\"" + id + "d\" width=\"" + dot + "\" height=\"" +
           Number(2 * kDotPitch) + "\" patternUnits=\"userSpaceOnUse\"><circle cx=\"" +
           Number(kDotPitch / 2) + "\" cy=\"" + Number(kDotPitch / 2) + "\" r=\"" + radius +
           "\" fill=\"" + ink + "\"/><circle cx=\"" + dot + "\" cy=\"" + Number(1.5 * kDotPitch) +
           "\" r=\"" + radius + "\" fill=\"" + ink + "\"/></pattern></defs>";
}

// Two decimals are always printed first, so stripping zeros stops at the point at the latest and
// cannot eat into the whole part: 10.00 becomes "10." and then "10", 2.50 becomes "2.5", and 0
// stays "0".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

}  // namespace lesson::html

#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lesson/document/Ink.h"

namespace lesson::html {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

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
    auto at = [&](const Point& p) {
        return std::pair{left + p.x * cell, top + height - p.y * cell};
    };
    std::string svg = "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">";
    for (int i = 1; i < t.width; ++i)
        svg += Line(left + i * cell, top, left + i * cell, top + height, kGridLine, kGridWidth);
    for (int j = 1; j < t.height; ++j)
        svg += Line(left, top + j * cell, left + width, top + j * cell, kGridLine, kGridWidth);
    svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"/>";
    if (answer) {
        std::string points;
        for (const Point& p : t.turns) {
            const auto [x, y] = at(p);
            points += Number(x) + "," + Number(y) + " ";
        }
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Colour(kPathColour) +
               "\" stroke-width=\"" + Number(std::max(1.2, cell * 0.07)) + "\"/>";
        const double mark = std::max(2.2, cell * 0.12);
        for (std::size_t k = 0; k < t.bounces.size(); ++k) {
            const auto [x, y] = at(t.bounces[k].at);
            svg += Disk(x, y, mark, kPathColour);
            const Wall wall = t.bounces[k].wall;
            const double size = std::clamp(cell * 0.38, 10.5, 12.0), gap = mark + 1.5;
            const double nx = wall == Wall::Left ? x - gap : wall == Wall::Right ? x + gap : x;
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
    svg += Disk(sx, sy, std::max(2.0, cell * 0.09), kInk);
    const ArrowSize arrow = StartArrow(cell);
    const double ex = sx + arrow.reach / std::sqrt(2.0), ey = sy - arrow.reach / std::sqrt(2.0);
    svg += Line(sx, sy, ex, ey, kInk, 1.4);
    svg += "<polygon points=\"" + Number(ex) + "," + Number(ey) + " " + Number(ex - arrow.head) +
           "," + Number(ey) + " " + Number(ex) + "," + Number(ey + arrow.head) + "\"/>";
    if (answer) {
        const auto [cx, cy] = at(t.turns.back());
        svg += "<circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" +
               Number(cell * 0.3) + "\" fill=\"none\" stroke=\"" + Colour(kCornerColour) +
               "\" stroke-width=\"2.2\"/>";
        svg += Disk(cx, cy, cell * 0.14, kCornerColour);
    }
    return svg + "</g>";
}

std::string CornerMarkSvg(Corner corner, double cx, double cy, double size) {
    const double r = size / 2, line = std::max(0.8, size * 0.12);
    const std::string stroke =
        "fill=\"none\" stroke=\"#000\" stroke-width=\"" + Number(line) + "\"";
    switch (corner) {
        case Corner::TopRight:
            return "<circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) +
                   "\" " + stroke + "/>";
        case Corner::TopLeft:
            return "<polygon points=\"" + Number(cx) + "," + Number(cy - r) + " " +
                   Number(cx + r * 0.95) + "," + Number(cy + r * 0.7) + " " +
                   Number(cx - r * 0.95) + "," + Number(cy + r * 0.7) + "\" " + stroke + "/>";
        case Corner::BottomLeft:
            return "<rect x=\"" + Number(cx - r * 0.75) + "\" y=\"" + Number(cy - r * 0.75) +
                   "\" width=\"" + Number(1.5 * r) + "\" height=\"" + Number(1.5 * r) + "\" " +
                   stroke + "/>";
        default:
            return "<path d=\"M" + Number(cx - r * 0.8) + " " + Number(cy - r * 0.8) + "L" +
                   Number(cx + r * 0.8) + " " + Number(cy + r * 0.8) + "M" + Number(cx + r * 0.8) +
                   " " + Number(cy - r * 0.8) + "L" + Number(cx - r * 0.8) + " " +
                   Number(cy + r * 0.8) + "\" " + stroke + "/>";
    }
}

}  // namespace lesson::html

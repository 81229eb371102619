// The packs' pictures as SVG elements for the page's renderer: a table's
// grid, its start corner and first direction, and for the answers the path,
// the bounces numbered and the corner reached; and a corner's mark on the
// map. Lengths in points, as the pages' geometry gives them.
#pragma once

#include <string>

#include "lesson/model/TableOutcome.h"

namespace lesson::html {

// The grid's top-left corner at (left, top); cell is a square's side.
std::string TableSvg(const TableOutcome& table, double left, double top, double cell, bool answer);
// A corner as pupils mark it on the map: top right a ring, top left a
// triangle, bottom right a cross, bottom left a square.
std::string CornerMarkSvg(Corner corner, double cx, double cy, double size);
// Text with its baseline at y.
std::string SvgText(const std::string& text, double x, double y, double size,
                    const char* anchor = "start", bool bold = false);
std::string SvgRect(double x, double y, double width, double height, double line);
// The filled map's hatching and dots, as patterns named id + "h" and id + "d".
std::string PatternsSvg(const std::string& id);
// A length as SVG takes it: at most two decimals, no trailing zeros.
std::string Number(double value);
// Escapes &, <, > and quotes for text and attribute values.
std::string Escaped(const std::string& text);

}  // namespace lesson::html

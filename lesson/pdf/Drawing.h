// Drawing a table on paper or a slide, with cairo and pango (the text in
// IPAex Gothic, embedded in the file): its grid of squares, the start corner
// and the first direction, and for the answers the ball's path, the bounce
// points numbered in order and the final corner. Lengths are in points.
#pragma once

#include <cairo.h>

#include <string>

#include "lesson/document/Ink.h"
#include "lesson/document/PageGeometry.h"
#include "lesson/model/FigureNames.h"
#include "lesson/model/TableOutcome.h"

namespace lesson {

// The packs' font, from Debian's fonts-ipaexfont-gothic.
inline constexpr const char* kFontFamily = "IPAexGothic";

enum class Align { Left, Centre, Right };

// Text with its top at y; returns its height. A width above zero wraps it:
// Japanese between its phrases (where '|' marks them, or as Clauses finds
// them), other text at its spaces. In a PDF it stands in the document's structure as the tag given.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, double size,
                Align align = Align::Left, double width = 0, bool bold = false,
                const char* tag = "P");
// An element of the structure around what is drawn while it lives: a table
// and its rows.
class Tagged {
  public:
    Tagged(cairo_t* cr, const char* tag) : cr_(cr), tag_(tag) { cairo_tag_begin(cr, tag, ""); }
    ~Tagged() { cairo_tag_end(cr_, tag_); }
    Tagged(const Tagged&) = delete;
    Tagged& operator=(const Tagged&) = delete;

  private:
    cairo_t* cr_;
    const char* tag_;
};
// A table's cell with nothing written in it: there all the same, for a row
// read cell by cell.
inline void EmptyCell(cairo_t* cr) {
    cairo_tag_begin(cr, "TD", "");
    cairo_tag_end(cr, "TD");
}
// How wide a text of one line is.
double TextWidth(cairo_t* cr, const std::string& text, double size);

// A corner as pupils mark it on the map, and as the filled map shows it in
// black and white: top right a ring on white, top left a triangle on
// hatching, bottom right a cross on dots.
void DrawCornerMark(cairo_t* cr, Corner corner, double cx, double cy, double size);
void FillCornerPattern(cairo_t* cr, Corner corner, double x, double y, double width, double height);

// Lines and boxes of the pages' tables.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width = 0.8);
void Box(cairo_t* cr, double x, double y, double width, double height, double line = 0.8);

enum class Picture { Blank, Answer };
// The grid's top-left corner at (left, top); cell is a square's side.
void DrawTable(cairo_t* cr, const TableOutcome& table, double left, double top, double cell,
               Picture picture);

}  // namespace lesson

// A pack's page heading and blocks drawn onto the current page of a cairo
// context, as they stand on A4; all lengths in points.
#pragma once

#include <cairo.h>

#include "lesson/document/PackDocument.h"

namespace lesson::pdf {

// Returns where the page's content may start: kBodyTop, or higher up where
// there is no hint.
double DrawHeading(cairo_t* cr, const document::PageHeading& heading);
// Drawn from y down, or where its place says; returns the y below it.
double DrawBlock(cairo_t* cr, const document::Block& block, double y, Language language);

// Each kind of block, in PupilBlocks.cpp and TeacherBlocks.cpp.
double Draw(cairo_t* cr, const document::Terms& terms, double y, Language language);
double Draw(cairo_t* cr, const document::TableFigure& figure, double y, Language language);
double Draw(cairo_t* cr, const document::RecordTable& record, double y, Language language);
double Draw(cairo_t* cr, const document::CornerMap& map, double y, Language language);
double Draw(cairo_t* cr, const document::Question& question, double y, Language language);
double Draw(cairo_t* cr, const document::TableQuestion& question, double y, Language language);
double Draw(cairo_t* cr, const document::ResultsTable& results, double y, Language language);
double Draw(cairo_t* cr, const document::PlanTable& plan, double y, Language language);
double Draw(cairo_t* cr, const document::GroupList& groups, double y, Language language);
double Draw(cairo_t* cr, const document::Paragraph& paragraph, double y, Language language);

// Lines and boxes of the pages' tables.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width = 0.8);
void Box(cairo_t* cr, double x, double y, double width, double height, double line = 0.8);

}  // namespace lesson::pdf

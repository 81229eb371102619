// A pack's page heading and blocks drawn onto the current page of a cairo
// context, as they stand on A4; all lengths in points.
#pragma once

#include <cairo.h>

#include "lesson/document/PackDocument.h"

namespace lesson::pdf {

// Each kind of block, drawn from y down or where its place says; returns the
// y below it. In PupilBlocks.cpp and TeacherBlocks.cpp.
double Draw(cairo_t* cr, const document::Terms& terms, double y, Language language);
double Draw(cairo_t* cr, const document::TableFigure& figure, double y, Language language);
double Draw(cairo_t* cr, const document::FormTable& form, double y, Language language);
double Draw(cairo_t* cr, const document::Reflection& reflection, double y, Language language);
double Draw(cairo_t* cr, const document::NoteBox& note, double y, Language language);
double Draw(cairo_t* cr, const document::CornerMap& map, double y, Language language);
double Draw(cairo_t* cr, const document::Question& question, double y, Language language);
double Draw(cairo_t* cr, const document::TableQuestion& question, double y, Language language);
double Draw(cairo_t* cr, const document::ResultsTable& results, double y, Language language);
double Draw(cairo_t* cr, const document::PlanTable& plan, double y, Language language);
double Draw(cairo_t* cr, const document::BoardPlan& board, double y, Language language);
double Draw(cairo_t* cr, const document::GroupList& groups, double y, Language language);
double Draw(cairo_t* cr, const document::Paragraph& paragraph, double y, Language language);

}  // namespace lesson::pdf

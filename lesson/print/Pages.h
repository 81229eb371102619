// The pages of the lesson packs, each drawn onto the current page of a cairo
// context; LessonPack puts them in order, numbers them and marks the
// teacher's. All lengths in points.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "Drawing.h"
#include "PageGeometry.h"
#include "WorksheetLayout.h"
#include "lesson/model/Language.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/TableOutcome.h"
#include "lesson/model/Words.h"

namespace lesson::pages {

// The title, a hint of up to two lines under it and, on the pupils' pages, a
// name field; returns where the page's content may start (kBodyTop, or
// higher up where there is no hint).
double Heading(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
               Language language);

// Worksheets, or with answers the same pages filled in; the first opens with
// the words of the lesson on the worked example.
void Worksheet(cairo_t* cr, const std::vector<TableOutcome>& tables, const TableOutcome& example,
               const std::vector<PlacedTable>& places, int page, bool answers, Language language);
// The 9 × 9 map: blank with its legend and a box for the rule, or filled.
void Map(cairo_t* cr, const std::vector<TableOutcome>& every, bool filled, Language language);
// The last pupils' page: questions that lead to the rule.
void QuestionsPage(cairo_t* cr, const QuestionTables& questions, Language language);

// The results table takes as many pages as it needs; page is 0-based.
int ResultsPageCount(std::size_t rows);
void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language);
// The two lessons as a plan: the unit's goal, each lesson's aim and steps,
// made from the pack's tables; then where the program is and which group
// runs which tables.
void LessonPlan(cairo_t* cr, const std::vector<TableOutcome>& tables, const TableOutcome& example,
                Language language);
void PlanPreparation(cairo_t* cr, Language language);
// The record takes as many pages as its rows need, and ends with empty rows.
int RecordPageCount(std::size_t tables);
void Record(cairo_t* cr, const std::vector<TableOutcome>& tables, int page, Language language);
void Notes(cairo_t* cr, const QuestionTables& questions, Language language);
void Extension(cairo_t* cr, Language language);

// Going further: a table whose sides are not whole numbers, in halves.
inline constexpr double kHalves[2] = {2.5, 1.5};

}  // namespace lesson::pages

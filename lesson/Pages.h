// The pages of the lesson packs, each drawn onto the current page of a cairo
// context; LessonPack puts them in order, numbers them and marks the
// teacher's. All lengths in points.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "Drawing.h"
#include "Language.h"
#include "LessonPack.h"
#include "TableOutcome.h"

namespace lesson::pages {

inline constexpr double kMm = kPointsPerMillimetre;
inline constexpr double kMargin = 15 * kMm;
inline constexpr double kContentTop = 22 * kMm;                   // below the teacher's band
inline constexpr double kContentBottom = kPageHeight - 22 * kMm;  // above the page number
inline constexpr double kBodyTop = kContentTop + 25 * kMm;        // below a heading of two lines
inline constexpr double kTermsHeight = 80 * kMm;  // the words of the lesson, on the first worksheet

// Type sizes, in points: what pupils read, their column heads and headings;
// the teacher's pages.
inline constexpr double kBodySize = 12;
inline constexpr double kHeadSize = 10.5;
inline constexpr double kTitleSize = 17;
inline constexpr double kTeacherSize = 10.5;

// The title, a hint of up to two lines under it and, on the pupils' pages, a
// name field; returns where the page's content may start (kBodyTop, or
// higher up where there is no hint).
double Heading(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
               Language language);

// Worksheets, or with answers the same pages filled in.
void Worksheet(cairo_t* cr, const std::vector<TableOutcome>& tables,
               const std::vector<PlacedTable>& places, int page, bool answers, Language language);
// The 9 × 9 map: blank with its legend and a box for the rule, or filled.
void Map(cairo_t* cr, const std::vector<TableOutcome>& every, bool filled, Language language);
// The worked example: the pack's smallest table, which the class watches on
// the program together first (the words' box, the lesson plan).
const TableOutcome& WorkedExample(const std::vector<TableOutcome>& tables);

// The tables the last pupils' page asks about, from the pack's own: two of
// one shape (none where the pack has no pair and no double fits), and tables
// larger than any the pack draws.
struct QuestionTables {
    bool sameShape = false;
    std::pair<long, long> shapes[2] = {};
    std::vector<std::pair<long, long>> tooLarge;
};
QuestionTables ChooseQuestionTables(const std::vector<TableOutcome>& tables);
// With a table added where the pack has no two of one shape: the double of
// the first whose double can be drawn.
std::vector<TableOutcome> WithSameShapePair(const std::vector<TableOutcome>& tables);

void Questions(cairo_t* cr, const QuestionTables& questions, Language language);

// The results table takes as many pages as it needs; page is 0-based.
int ResultsPageCount(std::size_t rows);
void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language);
// How the one or two lessons go, and which group runs which tables.
void LessonPlan(cairo_t* cr, const std::vector<TableOutcome>& tables, Language language);
// The record takes as many pages as its rows need, and ends with empty rows.
int RecordPageCount(std::size_t tables);
void Record(cairo_t* cr, const std::vector<TableOutcome>& tables, int page, Language language);
void Notes(cairo_t* cr, const QuestionTables& questions, Language language);
void Extension(cairo_t* cr, Language language);

// Going further: a table whose sides are not whole numbers, in halves.
inline constexpr double kHalves[2] = {2.5, 1.5};

}  // namespace lesson::pages

// The pages of the lesson packs, each drawn onto the current page of a cairo
// context; LessonPack puts them in order, numbers them and marks the
// teacher's. All lengths in points.
#pragma once

#include <cairo.h>

#include <string>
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
inline constexpr double kTermsHeight = 40 * kMm;  // the words of the lesson, on the first worksheet

// The title, a hint of up to two lines under it and, on the pupils' pages, a
// name field; returns where the page's content may start (kBodyTop, or
// higher up where there is no hint).
double Heading(cairo_t* cr, const std::string& title, const std::string& hint, bool nameField,
               Language language);

// Worksheets, or with answers the same pages filled in.
void Worksheet(cairo_t* cr, const std::vector<TableOutcome>& tables,
               const std::vector<PlacedTable>& places, int page, bool answers, Language language);
void Record(cairo_t* cr, const std::vector<TableOutcome>& tables, Language language);
// The 9 × 9 map: blank with its legend and a box for the rule, or filled.
void Map(cairo_t* cr, const std::vector<TableOutcome>& every, bool filled, Language language);
void Questions(cairo_t* cr, Language language);

// The results table takes as many pages as it needs; page is 0-based.
int ResultsPageCount(std::size_t rows);
void Results(cairo_t* cr, const std::vector<TableOutcome>& rows, int page, Language language);
void Notes(cairo_t* cr, Language language);
void Extension(cairo_t* cr, Language language);

// The tables the questions name: two of one shape, and some too large to draw.
inline constexpr long kSameShape[2][2] = {{3, 2}, {6, 4}};
inline constexpr long kTooLarge[4][2] = {{3, 10}, {3, 12}, {3, 100}, {3, 107}};
// Going further: a table whose sides are not whole numbers, in halves.
inline constexpr double kHalves[2] = {2.5, 1.5};

}  // namespace lesson::pages

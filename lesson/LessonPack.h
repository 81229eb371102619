// The lesson pack on A4, ready to print: worksheets with blank tables and
// boxes for the pupils' predictions, answer pages with the paths, and the
// pattern (a map of the corner reached on every table up to 9 × 9, and the
// results table); and each answer as an SVG picture for slides.
#pragma once

#include <string>
#include <vector>

#include "Language.h"
#include "TableOutcome.h"

namespace lesson {

inline constexpr double kPageWidth = 595.28, kPageHeight = 841.89;  // A4 in points

// The tables a class starts with when the teacher names none.
std::vector<TableOutcome> DefaultWorksheetTables();

// Where a table's grid stands on the worksheet pages (the answer pages repeat
// it) and the side of its squares; all in points.
struct PlacedTable {
    int page;  // 0 for the first worksheet page
    double left, top, cell;
};
std::vector<PlacedTable> LayOutWorksheets(const std::vector<TableOutcome>& tables);

// Both return an error in one sentence, empty when the file was written.
std::string WriteLessonPack(const std::string& file, const std::vector<TableOutcome>& tables,
                            const std::vector<TableOutcome>& everyTable, Language language);
// One file a table, tamatsuki-WxH.svg, in the folder.
// The pictures carry no words, only the size and the bounce numbers.
std::string WriteAnswerPictures(const std::string& folder, const std::vector<TableOutcome>& tables);

}  // namespace lesson

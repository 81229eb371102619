// The pages of a pack, each made from the model and the words: the pupils'
// (worksheets, the record, the map, the questions) and the teacher's (the
// plan, its preparation, the results, the notes, going further).
#pragma once

#include <vector>

#include "PackDocument.h"
#include "WorksheetLayout.h"
#include "lesson/model/LessonTables.h"

namespace lesson::document {

// Worksheets, or with answers the same pages filled in; the first opens with
// the words of the lesson on the worked example.
Page WorksheetPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                   const std::vector<pages::PlacedTable>& places, int page, bool answers,
                   Language language);
// The record takes as many pages as its rows need, and ends with empty rows.
int RecordPageCount(std::size_t tables);
std::vector<Page> RecordPages(const std::vector<TableOutcome>& tables, Language language);
// The map of every table's corner: blank with its legend and a box for the rule, or filled.
Page MapPage(const std::vector<TableOutcome>& every, bool filled, Language language);
// The last pupils' page: questions that lead to the rule.
Page QuestionsPage(const QuestionTables& questions, Language language);

// The two lessons as a plan, made from the pack's tables; then where the
// program is and which group runs which tables.
Page LessonPlanPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                    Language language);
Page PreparationPage(Language language);
// The results table takes as many pages as it needs.
std::vector<Page> ResultsPages(const std::vector<TableOutcome>& rows, Language language);
Page NotesPage(const QuestionTables& questions, Language language);
Page ExtensionPage(Language language);

// Going further: a table whose sides are not whole numbers, in halves.
inline constexpr double kHalves[2] = {2.5, 1.5};

}  // namespace lesson::document

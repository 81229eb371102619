// The pages of a pack, each made from the model and the words: the pupils'
// for each lesson (worksheets and the record; the squares crossed; the map,
// the family 3 × □, the sorting by corner and the large tables), and the
// teacher's (the plan of the unit and of each lesson, the board plans, the
// preparation and its board map, the answers, the results, the notes, going
// further).
#pragma once

#include <vector>

#include "PackDocument.h"
#include "WorksheetLayout.h"
#include "lesson/model/LessonTables.h"

namespace lesson::document {

// Worksheets, or with answers the same tables filled in; the first pupils'
// page opens with the words of the lesson on the worked example.
Page WorksheetPage(const std::vector<TableOutcome>& tables, const TableOutcome& example,
                   const std::vector<pages::PlacedTable>& places, int page, bool answers,
                   Language language);
// The record takes as many pages as its rows need, ends with empty rows and
// the lesson's reflection.
std::vector<Page> RecordPages(const std::vector<TableOutcome>& tables, Language language);
Page SquaresPage(const QuestionTables& questions, Language language);
// The map of every table's corner: blank with its legend, or filled.
Page MapPage(const std::vector<TableOutcome>& every, bool filled, Language language);
Page FamilyPage(Language language);
Page SortPage(const std::vector<TableOutcome>& tables, Language language);
Page LargeTablesPage(const QuestionTables& questions, Language language);

// The teacher's: what the plan's steps name from the pack.
struct PlanTables {
    std::vector<TableOutcome> tables;  // the worksheets', the program's first
    TableOutcome example;
    QuestionTables questions;
};
Page UnitPlanPage(Language language);
Page PeriodPlanPage(int period, const PlanTables& plan, Language language);
inline constexpr int kLessonMinutes = 45;
// Each lesson's minutes, step by step, as the plan gives them: 45 in all.
std::vector<int> PeriodMinutes(int period, const PlanTables& plan, Language language);
Page BoardPlansPage(Language language);
Page PreparationPage(Language language);
std::vector<Page> BoardMapPages(Language language);
// The results table takes as many pages as it needs.
std::vector<Page> ResultsPages(const std::vector<TableOutcome>& rows, Language language);
Page NotesPage(const QuestionTables& questions, Language language);
Page ExtensionPage(Language language);

// Going further: a table whose sides are not whole numbers, in halves.
inline constexpr double kHalves[2] = {2.5, 1.5};

}  // namespace lesson::document

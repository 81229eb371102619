// Which tables a pack shows: the worksheets' tables when the teacher names
// none, the worked example the class watches together first, and the tables
// the last pupils' page asks about.
#pragma once

#include <utility>
#include <vector>

#include "TableOutcome.h"

namespace lesson {

std::vector<TableOutcome> DefaultWorksheetTables();

// The table the class watches together first: small enough for the program,
// with bounces to count, and none of the pack's own where one can be found
// (every table the teacher asks for is an exercise all the same).
TableOutcome WorkedExample(const std::vector<TableOutcome>& tables);

// From the pack's own tables: two of one shape, not square (none where the
// pack has no pair and no double fits), a table the program can show that
// the pack does not draw (its squares predicted), and tables larger than any
// the pack draws. The family 3 × 1 … 3 × 9 leads to its next two, 3 × 10 and
// 3 × 11, which the large tables leave to it.
struct QuestionTables {
    bool sameShape = false;
    std::pair<long, long> shapes[2] = {};
    std::pair<long, long> predicted = {};
    std::vector<std::pair<long, long>> tooLarge;
};
inline constexpr int kFamilyWidth = 3;
inline constexpr int kFamilyNext[2] = {10, 11};
QuestionTables ChooseQuestionTables(const std::vector<TableOutcome>& tables);
// With a table added where the pack has no two of one shape: one of the
// shape of the first table that is not square (its smallest, or a multiple),
// within the program's 9 if it can be.
std::vector<TableOutcome> WithSameShapePair(const std::vector<TableOutcome>& tables);
// The tables the program can show first, those it cannot after, each in the teacher's order.
std::vector<TableOutcome> ProgramTablesFirst(std::vector<TableOutcome> tables);

// The class's groups for the map of every table: each runs one table of
// each width and of each height, small and large mixed.
inline constexpr int kGroups = 9;
std::vector<std::vector<std::pair<int, int>>> GroupTables();

}  // namespace lesson

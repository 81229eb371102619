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
// with bounces to count, and none of the pack's own where one can be found.
TableOutcome WorkedExample(const std::vector<TableOutcome>& tables);
// The pack's tables less the worked example, whose answers page 1 gives.
std::vector<TableOutcome> Exercises(const std::vector<TableOutcome>& tables,
                                    const TableOutcome& example);

// From the pack's own tables: two of one shape, not square (none where the
// pack has no pair and no double fits), and tables larger than any the pack draws.
struct QuestionTables {
    bool sameShape = false;
    std::pair<long, long> shapes[2] = {};
    std::vector<std::pair<long, long>> tooLarge;
};
QuestionTables ChooseQuestionTables(const std::vector<TableOutcome>& tables);
// With a table added where the pack has no two of one shape: the double of
// the first table that is not square, within the program's 9 if it can be.
std::vector<TableOutcome> WithSameShapePair(const std::vector<TableOutcome>& tables);

}  // namespace lesson

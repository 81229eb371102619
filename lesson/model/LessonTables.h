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
// pack has no pair and no double fits), and tables larger than any the pack draws.
struct QuestionTables {
    bool sameShape = false;
    std::pair<long, long> shapes[2] = {};
    std::vector<std::pair<long, long>> tooLarge;
};
QuestionTables ChooseQuestionTables(const std::vector<TableOutcome>& tables);
// With a table added where the pack has no two of one shape: one of the
// shape of the first table that is not square (its smallest, or a multiple),
// within the program's 9 if it can be.
std::vector<TableOutcome> WithSameShapePair(const std::vector<TableOutcome>& tables);

}  // namespace lesson

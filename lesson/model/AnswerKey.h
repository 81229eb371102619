// The answer key as text: a Markdown table of every table's outcome in the
// chosen language, the same as CSV with ASCII headings for spreadsheets, and
// one table's bounce points.
#pragma once

#include <ostream>
#include <vector>

#include "FigureNames.h"
#include "TableOutcome.h"

namespace lesson {

void WriteMarkdown(std::ostream& out, const std::vector<TableOutcome>& tables, Language language);
void WriteCsv(std::ostream& out, const std::vector<TableOutcome>& tables);
// The table's row, then its bounce points: "(2, 2) top wall".
void WriteBouncePoints(std::ostream& out, const TableOutcome& table, Language language);

}  // namespace lesson

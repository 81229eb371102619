// The lesson packs on A4, ready to print in black and white. The pupils' pack
// asks and gives nothing away: worksheets with a prediction and a result box
// for each question, a record table, a blank map to mark the corners on with
// a box for the rule in words, and questions that lead to the rule. The
// teacher's pack holds the pupils' pages and, each marked 教師用 in a band at
// its top, the answers, the filled map, the results table, notes on the rule
// and why it holds, and a page for going further. Every page is numbered
// "n / N" and nothing is drawn within 10 mm of the paper's edge. The answers
// also come as one SVG picture a table, for slides.
#pragma once

#include <string>
#include <vector>

#include "lesson/model/Language.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/TableOutcome.h"

namespace lesson {

enum class Pack { Pupils, Teacher };

// Returns an error in one sentence, empty when the file was written whole; on
// an error no file is left. The teacher's results table holds everyTable and
// the tables named beyond it.
std::string WriteLessonPack(const std::string& file, Pack pack,
                            const std::vector<TableOutcome>& tables,
                            const std::vector<TableOutcome>& everyTable, Language language);
// One file a table, tamatsuki-WxH.svg, in the folder: all of them, or on an
// error none. The pictures carry no words, only the size and the bounce numbers.
std::string AnswerPicturePath(const std::string& folder, const TableOutcome& table);
std::string WriteAnswerPictures(const std::string& folder, const std::vector<TableOutcome>& tables,
                                Language language);

// Whether the font the packs are set in is there, with the packs' characters.
bool HasLessonFont();

}  // namespace lesson

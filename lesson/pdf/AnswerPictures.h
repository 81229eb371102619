// The answers as one SVG picture a table, for slides: the grid, the path,
// the bounces numbered in order and the corner reached, under the table's
// size. The pictures carry no other words. It writes no file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lesson/model/FigureNames.h"
#include "lesson/model/TableOutcome.h"

namespace lesson::pdf {

// tamatsuki-WxH.svg in the folder.
std::string AnswerPicturePath(const std::string& folder, const TableOutcome& table);

struct AnswerPicture {
    std::string path, svg;
};
// Each table's picture and where it goes; nothing when cairo could not draw one.
std::optional<std::vector<AnswerPicture>> AnswerPictures(const std::string& folder,
                                                         const std::vector<TableOutcome>& tables,
                                                         Language language);

}  // namespace lesson::pdf

// The lesson's two languages, and the words made from figures in each.
#pragma once

#include <initializer_list>
#include <string>

#include "TableOutcome.h"

namespace lesson {

enum class Language { Japanese, English };

std::string CornerName(Corner corner, Language language);
std::string WallName(Wall wall, Language language);
// "3 × 2"
std::string SizeName(long width, long height);
// "3 回", "1 bounce", "3 bounces"
std::string BounceCount(std::size_t bounces, Language language);
// "6 台", "1 table", "6 tables"
std::string TableCount(std::size_t tables, Language language);
// "6", "1 square", "6 squares"
std::string SquareCount(int squares, Language language);
// The pattern with each {} replaced by the next value.
std::string Format(const char* pattern, std::initializer_list<std::string> values);

}  // namespace lesson

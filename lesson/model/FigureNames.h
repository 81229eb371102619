// A table's figures in words of the lesson's language: its size, its
// corner, a wall, and counts of bounces, tables and squares.
#pragma once

#include <string>

#include "TableOutcome.h"
#include "words/FigureWords.h"

namespace lesson {

using words::Format;
using words::Language;

std::string CornerName(Corner corner, Language language);
// "上", "top"
std::string WallHeading(Wall wall, Language language);
// "上のかべ", "top wall"
std::string WallName(Wall wall, Language language);
// "3 × 2"
std::string SizeName(long width, long height);
// "3 回", "1 bounce", "3 bounces"
std::string BounceCount(std::size_t bounces, Language language);
// Among other figures: "3", "3 bounces"
std::string BounceFigure(std::size_t bounces, Language language);
// "6 台", "1 table", "6 tables"
std::string TableCount(std::size_t tables, Language language);
// "6", "1 square", "6 squares"
std::string SquareCount(std::size_t squares, Language language);

}  // namespace lesson

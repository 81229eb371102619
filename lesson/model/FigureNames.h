// A table's figures in the words of one language's figure table (a program
// that says one language links that table alone): its size, its corner, a
// wall, and counts of bounces, tables and squares.
#pragma once

#include <string>

#include "TableOutcome.h"
#include "words/FigureWords.h"

namespace lesson {

using words::Format;
using words::Language;

std::string CornerName(Corner corner, const words::FigureWords& figures);
// "上", "top"
std::string WallHeading(Wall wall, const words::FigureWords& figures);
// "上のかべ", "top wall"
std::string WallName(Wall wall, const words::FigureWords& figures);
// "3 × 2"
std::string SizeName(long width, long height);
// "3 回", "1 bounce", "3 bounces"
std::string BounceCount(std::size_t bounces, const words::FigureWords& figures);
// Among other figures: "3", "3 bounces"
std::string BounceFigure(std::size_t bounces, const words::FigureWords& figures);
// "6 台", "1 table", "6 tables"
std::string TableCount(std::size_t tables, const words::FigureWords& figures);
// "6", "1 square", "6 squares"
std::string SquareCount(std::size_t squares, const words::FigureWords& figures);

}  // namespace lesson

// The lesson's words in Japanese (the default) and English.
#pragma once

#include <string>

#include "TableOutcome.h"

namespace lesson {

enum class Language { Japanese, English };

struct Words {
    const char* width;    // 横
    const char* height;   // 縦
    const char* gcd;      // 最大公約数
    const char* lcm;      // 最小公倍数
    const char* corner;   // 到着する角
    const char* bounces;  // 跳ね返り回数
    const char* squares;  // 通ったます目
    const char* top;      // the walls, as table headings
    const char* right;
    const char* bottom;
    const char* left;
    const char* number;  // a bounce's number
    const char* point;   // where it bounced
    const char* wall;
    const char* worksheet;  // page headings
    const char* answers;
    const char* pattern;
    const char* results;
    const char* name;  // the pupil's name field
    const char* worksheetHint;
    const char* answersHint;
    const char* patternHint;
    const char* start;       // the start corner's mark
    const char* bounceList;  // heading of --size's list
    const char* help;
};

const Words& WordsFor(Language language);
std::string CornerName(Corner corner, Language language);
std::string WallName(Wall wall, Language language);
// "3 × 2"
std::string SizeName(int width, int height);

}  // namespace lesson

// The lesson's words in Japanese (the default) and English. The pupils'
// pages use kanji a fifth-grade class reads, and each idea has one wording
// on every page of both packs; the teacher's pages may use the adult words.
// In the Japanese texts that wrap, '|' marks where a line may break (between
// phrases); DrawText breaks nowhere else in them.
#pragma once

#include <initializer_list>
#include <string>

#include "TableOutcome.h"

namespace lesson {

enum class Language { Japanese, English };

struct Words {
    // The figures, as headings everywhere.
    const char* width;
    const char* height;
    const char* gcd;
    const char* lcm;
    const char* corner;   // the corner reached
    const char* bounces;  // bounces, the start and final corners not counted
    const char* squares;  // the squares the path passes through
    const char* top;      // the walls
    const char* right;
    const char* bottom;
    const char* left;
    const char* number;  // a bounce's number
    const char* point;   // where it bounced
    const char* wall;
    const char* none;  // no bounces
    const char* bounceList;

    // The pupils' pages.
    const char* worksheet;
    const char* name;
    const char* worksheetHint;
    const char* termsHeading;
    const char* termsIntro;
    const char* termBounces;
    const char* termSquares;
    const char* workedExample;  // {} table, {} corner, {} bounces (BounceCount), {} squares
    const char* onTheProgram;   // how to check on the simulation
    const char* prediction;
    const char* result;
    const char* record;
    const char* recordHint;
    const char* recordGoesOn;
    const char* predictedCorner;
    const char* findThePattern;
    const char* mapHint;
    const char* ruleInWords;
    const char* think;
    const char* compare;  // {} and {} are two tables of one shape
    const char* tooLarge;
    const char* table;
    const char* reason;

    // The teacher's pages.
    const char* teacherBand;
    const char* answers;
    const char* answersHint;
    const char* answerMap;
    const char* answerMapHint;
    const char* results;
    const char* resultsHint;
    const char* widthOverGcd;
    const char* heightOverGcd;
    const char* notes;
    const char* extension;
    const char* packTitle;
    const char* pupilPackTitle;

    // The command line.
    const char* help;
    const char* unknownArgument;  // {} the argument
    const char* missingValue;     // {} the flag
    const char* emptyPath;        // {} the flag
    const char* flagTwice;        // {} the flag
    const char* sameFile;         // {} {} the flags, {} the file
    const char* csvWithFiles;
    const char* badSize;
    const char* badLanguage;
    const char* cannotWrite;        // {} the file, {} the cause
    const char* cannotWriteOutput;  // {} the cause
    const char* fontMissing;
};

const Words& WordsFor(Language language);
std::string CornerName(Corner corner, Language language);
std::string WallName(Wall wall, Language language);
// "3 × 2"
std::string SizeName(long width, long height);
// "3 回", "1 bounce", "3 bounces"
std::string BounceCount(std::size_t bounces, Language language);
// What the operating system's error means, in a few words.
std::string ErrorCause(int error, Language language);
// Why a file could not be written, in one sentence naming it.
std::string WriteFailure(const std::string& file, int error, Language language);
// The pattern with each {} replaced by the next value.
std::string Format(const char* pattern, std::initializer_list<std::string> values);

}  // namespace lesson

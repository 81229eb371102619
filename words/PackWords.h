// The words of the lesson packs, in each language. The
// pupils' pages use kanji a fifth-grade class reads, and each idea has one
// wording on every page of both packs; the teacher's pages may use the adult
// words. In the Japanese texts that wrap, '|' marks where a line may break
// (between phrases); DrawText breaks nowhere else in them.
#pragma once

#include "Language.h"
#include "Sentence.h"

namespace words {

struct PackWords {
    // The figures, as headings everywhere.
    Text width;
    Text height;
    Text gcd;
    Text lcm;
    Text corner;   // the corner reached
    Text bounces;  // bounces, the start and final corners not counted
    Text squares;  // the squares the path passes through
    // The same three beside a worksheet's boxes, short enough for two tables a row.
    Text cornerLabel;
    Text bouncesLabel;
    Text squaresLabel;
    Text number;  // a bounce's number
    Text point;   // where it bounced
    Text wall;
    Text none;  // no bounces
    Text bounceList;
    // Words a Japanese line must not break inside, '/' between them (the
    // figures' headings above are kept whole too); none in other languages.
    const char* keptWhole = "";

    // The pupils' pages.
    Text worksheet;
    Text name;  // the name line's labels, each '_' a room to write in
    Text worksheetHint;
    Text termsHeading;
    Text termsIntro;
    Text termBounces;
    Text termSquares;
    Sentence<3> notation;       // {} the example's size, {} across, {} up
    Sentence<4> workedExample;  // {} table, {} corner, {} bounces (BounceCount), {} squares
    Text onTheProgram;          // how to check on the simulation
    Text prediction;
    Text record;
    Text recordHint;
    Text recordGoesOn;
    Text periods[3];  // each lesson's name, as its pages' outline gives it
    Text reflection;
    Text reflectionPrompt;
    // Lesson 2: the squares crossed.
    Text squaresTitle;
    Text squaresHint;
    Sentence<2> compare;  // {} and {} are two tables of one shape
    Text squaresAndLcm;
    Sentence<1> predictSquares;  // {} a table not drawn
    // Lesson 3: the corner.
    Text findThePattern;
    Text mapHint;
    Text ruleInWords;
    Text familyTitle;
    Text familyHint;
    Sentence<2> familyNext;  // {} and {}: the next two of the family
    Text sortTitle;
    Text sortHint;
    Text evenOddHeading;
    Text evenOdd;
    Text widthOverGcdWords;  // 横 ÷ 最大公約数, as pupils write it
    Text heightOverGcdWords;
    Text evenOddQuestion;
    Text bouncesQuestion;
    Text think;  // the large tables' page
    Text tooLarge;
    Text beyondTheProgram;  // on a worksheet's table the program cannot size
    Text table;
    Text reason;

    // The teacher's pages.
    Text teacherBand;
    Text answers;
    Text answersHint;
    Text answerMap;
    Text answerMapHint;
    // What the filled map shows, for a screen reader, a corner at a time:
    // {} the corner, {} how many tables (TableCount), {} which
    Sentence<3> answerMapCorner;
    Text results;
    Text resultsHint;
    Text widthOverGcd;
    Text heightOverGcd;
    Text notes;
    Text extension;
    Text packTitle;
    Text pupilPackTitle;
    Sentence<2> tablesInPack;  // a pack's title: {} the title, {} its tables (TableCount)
};

const PackWords& PackWordsIn(Language language);

}  // namespace words

// The words of a table's figures: the language's code, the corners, the
// walls, counts of bounces, tables and squares, and how a run ended, in the
// pupils' words. The page's narrator says them too, so they stand apart
// from the packs' words, which the page has no use for.
#pragma once

#include "Language.h"
#include "Sentence.h"

namespace words {

struct FigureWords {
    Text code;  // as a document declares its language: "ja"
    Text topRight, topLeft, bottomRight, bottomLeft;
    Text top, right, bottom, left;  // the walls, as headings
    Sentence<1> wall;               // {} one of the four: "上のかべ"
    // A count of one, then of more (or none), each {} the number.
    Sentence<1> oneBounce, bounces;              // "3 回"
    Sentence<1> oneBounceFigure, bouncesFigure;  // among other figures: "3"
    Sentence<1> oneTable, tables;                // "6 台"
    Sentence<1> oneSquare, squares;              // "6"
    // {} the corner, {} the bounces, {} the squares
    Sentence<3> outcome;
    // {} the walls bounced off in order, {} how often each: "上、右、下（上 1 回、…）"
    Sentence<2> path;
    Text listSeparator;        // between the walls of a path: "、"
    Sentence<2> twoSentences;  // {} {} one after the other: apart by a space in English
};

const FigureWords& FigureWordsIn(Language language);

}  // namespace words

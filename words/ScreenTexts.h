// Every text the program shows on its screen, in UTF-8 as they read; the
// simulation holds them in code page 932. Japanese alone: the program has
// no other language.
#pragma once

#include "Sentence.h"

namespace words {

struct ScreenTexts {
    Text speedKey, blankKey, gridKey, endKey, trailKey;  // function-key labels
    Text rule, title, credit;
    Text instruction1, instruction2, instruction3, instruction4;
    Text interrupt1, interrupt2;
    Text widthLabel, heightLabel;
    Text speedLine, gridLine, trailLine;
    Text fast, slow, present, none;
    Text startTimeHeading, endTimeHeading;
    Text prompt;
    Text yes, no;  // the end prompt's answers
};

namespace ja {
extern const ScreenTexts kScreenTexts;
}

}  // namespace words

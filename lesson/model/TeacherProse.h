// The prose of the teacher's pages: the lesson plan, the notes on the rule
// and why it holds, and the page for going further. {} marks a value, in
// the order the comment gives.
#pragma once

#include "Language.h"
#include "Text.h"

namespace lesson {

struct PlanStep {
    int minutes;
    Text what;  // {} the worked example's size, where it is named
};

struct TeacherProse {
    // The lesson plan.
    Text planTitle;
    Text minutes;  // {} the minutes
    Text lesson1;
    PlanStep lesson1Steps[5];
    Text lesson2;
    PlanStep lesson2Steps[4];
    Text whereHeading;
    Text where;
    Text groupsHeading;
    Text group;          // {} its number
    Text listSeparator;  // between the sizes of a group

    // The notes.
    Text figures;  // {} size, g, a, b, corner, bounces, squares
    Text patternHeading;
    Text pattern;
    Text whyHeading;
    Text whyUnfold;
    Text whyCorner;
    Text answersHeading;
    Text sameShapeAnswer;
    Text tooLargeAnswer;

    // Going further.
    Text halvesHeading;
    Text halves;  // {} the sides, the whole table, corner, bounces, squares
    Text noFractionHeading;
    Text noFraction;
    Text toTryHeading;
    Text toTry;
};

const TeacherProse& TeacherProseFor(Language language);

}  // namespace lesson

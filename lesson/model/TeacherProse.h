// The prose of the teacher's pages: the lesson plan, the notes on the rule
// and why it holds, and the page for going further. {} marks a value, in
// the order the comment gives.
#pragma once

#include "Language.h"
#include "Text.h"

namespace lesson {

// What a step's activity names from the pack, at its {}.
enum class PlanFill { Nothing, Example, Drawn, Checked, Beyond };

struct PlanStep {
    Text stage;  // 導入, 展開, まとめ
    int minutes;
    Text activity;
    PlanFill fill;
    Text support;  // ◇ what the teacher helps with, ☆ what the teacher looks for
};

struct TeacherProse {
    // The lesson plan: the unit's goal, then each lesson's aim and steps.
    Text planTitle;
    Text unitGoalHeading;
    Text unitGoal;
    Text aimHeading;
    Text minutes;  // {} the minutes
    Text stageHead, minutesHead, activityHead, supportHead;
    Text lesson1;
    Text aim1;
    PlanStep lesson1Steps[5];
    Text lesson2;
    Text aim2;
    PlanStep lesson2Steps[5];
    Text noneBeyond;  // where the pack has no table above 9
    Text preparationTitle;
    Text whereHeading;
    Text where;
    Text groupsHeading;
    Text group;          // {} its number
    Text listSeparator;  // between the sizes of a group
    Text sharedOut;      // {} many tables (TableCount), shared out among the groups

    // The notes.
    Text figures;  // {} size, g, a, b, corner, bounces, squares
    Text patternHeading;
    Text pattern;
    Text whyHeading;
    Text whyUnfold;
    Text whyCorner;
    Text answersHeading;
    Text sameShapeAnswer;
    Text recordAnswer;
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

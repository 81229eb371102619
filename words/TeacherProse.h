// The prose of the teacher's pages: the lesson plan, the notes on the rule
// and why it holds, and the page for going further. {} marks a value, in
// the order the comment gives.
#pragma once

#include <string>
#include <string_view>

#include "Language.h"
#include "Sentence.h"

namespace words {

// What a step's activity names from the pack, at its {}.
enum class PlanFill { Nothing, Example, Drawn, Checked, Beyond };

class PlanStep {
  public:
    // A step that names something from the pack has one {} for it, the others none.
    consteval PlanStep(Text stageName, int stepMinutes, const char* activity, PlanFill named,
                       Text supportText)
        : stage(stageName),
          minutes(stepMinutes),
          fill(named),
          support(supportText),
          activity_(activity) {
        if (named == PlanFill::Nothing)
            (void)Text(activity);
        else
            (void)Sentence<1>(activity);
    }
    // The activity, naming what its fill names from the pack (nothing for PlanFill::Nothing).
    std::string Activity(std::string_view named) const {
        return detail::Substitute(activity_, &named);
    }

    Text stage;  // 導入, 展開, まとめ
    int minutes;
    PlanFill fill;
    Text support;  // ◇ what the teacher helps with, ☆ what the teacher looks for

  private:
    const char* activity_;
};

struct TeacherProse {
    // The lesson plan: the unit's goal, then each lesson's aim and steps.
    Text planTitle;
    Text unitGoalHeading;
    Text unitGoal;
    Text aimHeading;
    Sentence<1> minutes;  // {} the minutes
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
    Sentence<1> group;      // {} its number
    Text listSeparator;     // between the sizes of a group
    Sentence<1> sharedOut;  // {} many tables (TableCount), shared out among the groups

    // The notes.
    Sentence<7> figures;  // {} size, g, a, b, corner, bounces, squares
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
    Sentence<5> halves;  // {} the sides, the whole table, corner, bounces, squares
    Text noFractionHeading;
    Text noFraction;
    Text toTryHeading;
    Text toTry;
};

const TeacherProse& TeacherProseIn(Language language);

}  // namespace words

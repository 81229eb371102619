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
enum class PlanFill {
    Nothing,
    Example,
    Drawn,
    Checked,
    Record,
    SameShape,
    Predicted,
    Share,
    Beyond
};
// How a step's minutes are found: as written, or from the pack's tables
// (drawing and checking them, filling in their record rows, sorting them,
// running the class's share of the map), or what the period has left.
enum class StepMinutes {
    Fixed,
    Drawing,
    Checking,
    OwnTables,
    RecordColumns,
    ClassMap,
    Sorting,
    Rest
};

class PlanStep {
  public:
    // A step that names something from the pack has one {} for it, the others none.
    consteval PlanStep(Text stageName, StepMinutes minutesFrom, int stepMinutes,
                       const char* activity, PlanFill named, Text questionAndAnswers,
                       Text supportText, const char* assessmentText = "")
        : stage(stageName),
          from(minutesFrom),
          minutes(stepMinutes),
          fill(named),
          question(questionAndAnswers),
          support(supportText),
          assessment(assessmentText),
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
    StepMinutes from;
    int minutes;  // as written, or the fewest
    PlanFill fill;
    Text question;  // the teacher's question (T) and the answers expected (C), '\n' between
    Text support;   // ◇ what the teacher helps with
    const char* assessment;  // ☆ what is assessed, its aspect and how; "" where nothing is

  private:
    const char* activity_;
};

// A column of the board as the teacher writes it: its heading, and its lines
// with '\n' between.
struct BoardColumn {
    Text heading;
    Text lines;
};

struct PeriodPlan {
    Text title;
    Text aim;  // 本時の目標
    BoardColumn board[3];
};

struct TeacherProse {
    // The plan of the unit: its name and aims, how it is assessed, its periods.
    Text planTitle;
    Text unitNameHeading;
    Text unitName;
    Text unitGoalHeading;
    Text unitGoal;
    Text criteriaHeading;
    Text aspectHead, criterionHead;
    Text aspects[3];  // 知識・技能, 思考・判断・表現, 主体的に学習に取り組む態度
    Text criteria[3];
    Text scheduleHeading;
    Text periodHead, periodAimHead, periodWorkHead;
    Text periodWork[3];  // what each period does, in a line

    // Each period: its aim, its steps, its board.
    Text aimHeading;
    Text developmentHeading;
    Text boardHeading;
    Sentence<1> minutes;  // {} the minutes
    Text stageHead, activityHead, questionHead, supportHead, assessmentHead;
    PeriodPlan periods[3];
    PlanStep period1Steps[6];
    PlanStep period2Steps[6];
    PlanStep period3Steps[7];
    Text noneBeyond;        // where the pack has no table above 9
    Sentence<1> sharedOut;  // {} many tables (TableCount), shared out among the pairs
    Text listSeparator;     // between the sizes of a list

    // Preparing the unit.
    Text preparationTitle;
    Text whereHeading;
    Text where;
    Text groupsHeading;
    Sentence<1> group;  // {} its number
    Text boardMapTitle;
    Text boardMapHint;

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
    Text familyHeading;
    Text evenOddAnswer;
    Text bouncesAnswer;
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

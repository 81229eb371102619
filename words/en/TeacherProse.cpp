#include "words/Tables.h"

namespace words::en {

constexpr TeacherProse kTeacherProse{
    .planTitle = "Lesson plan (two lessons of 45 minutes)",
    .unitGoalHeading = "Aim of the unit",
    .unitGoal =
        "By predicting the ball's path and checking it on the program, pupils find how the "
        "corner, the bounces and the squares crossed follow from a table's size, and explain "
        "them with the greatest common divisor and the least common multiple.",
    .aimHeading = "Aim",
    .minutes = "{} min",
    .stageHead = "Stage",
    .minutesHead = "Time",
    .activityHead = "What the pupils do",
    .supportHead = "◇ support  ☆ assessment",
    .lesson1 = "Lesson 1: predict, then check",
    .aim1 = "Which corner does the ball reach as the table changes? Predict, then check.",
    .lesson1Steps =
        {{"Start", 5, "Hand out a device for two and open the Tamatsuki simulation.",
          PlanFill::Nothing, "◇ Pairs whose page will not open use the one-file page."},
         {"Start", 5,
          "Run the example table {} on the projector; agree how \"width × height\" is written "
          "and how bounces and squares crossed are counted.",
          PlanFill::Example,
          "◇ Count the bounces aloud together, a finger on each bounce of the path, not by "
          "the beeps: the ball beeps twice at the right wall and twice at the end."},
         {"Explore", 10, "Draw the paths of the worksheet tables ({}) by hand and predict.",
          PlanFill::Drawn, "◇ Rule the path with a ruler, corner to corner across each square."},
         {"Explore", 15,
          "Check the same tables ({}) on the program; write results and predictions in the record.",
          PlanFill::Checked,
          "☆ Compares each prediction with its result and notes the difference."},
         {"Sum up", 10,
          "Talk about the tables that surprised; write a reflection; share out the tables for "
          "next time.",
          PlanFill::Nothing, "☆ Says in their own words what differed from the prediction."}},
    .lesson2 = "Lesson 2: find the rule, explain it",
    .aim2 =
        "Find the rule of the corner and the squares crossed, and explain it with the gcd "
        "and the lcm.",
    .lesson2Steps =
        {{"Start", 5, "Hand out the devices; read last lesson's reflections; state the aim.",
          PlanFill::Nothing, "◇ Pick one table whose result surprised the class."},
         {"Explore", 12, "Each group runs its tables and marks their boxes on the map.",
          PlanFill::Nothing, "◇ One pupil runs the program, one writes: share the roles."},
         {"Explore", 8,
          "Gather the marks on a 9 × 9 map on the board. Compare each table with both sides even "
          "with the table of half its size (6 × 4 and 3 × 2).",
          PlanFill::Nothing, "☆ Notices that dividing both sides by one number keeps the corner."},
         {"Explore", 10,
          "Write the gcd and the lcm in the record and compare them with the squares crossed and "
          "the bounces (Think about it).",
          PlanFill::Nothing, "☆ Explains that the squares crossed equal the lcm."},
         {"Sum up", 10,
          "Answer the tables the program cannot show ({}) by the rule; write a reflection.",
          PlanFill::Beyond, "☆ Uses the rule to give the corner and says why."}},
    .noneBeyond = "the large tables of Think about it",
    .preparationTitle = "Before the lessons",
    .whereHeading = "Where the program is",
    .where =
        "The web page: index.html on the school's server, opened in the tablets' or "
        "Chromebooks' browser. The one-file page: tamatsuki.html, double-clicked from a USB "
        "stick or a shared folder (no network needed). The desktop program: tamatsuki.exe on "
        "Windows (or 玉突きシミュレーション installed from tamatsuki.msi), tamatsuki on "
        "Debian.",
    .groupsHeading = "Sharing out the 81 tables (nine groups of three or four)",
    .group = "Group {}",
    .listSeparator = ", ",
    .sharedOut = "{}, shared out among the groups",

    .figures = "{}: g = {}, a = {}, b = {} → {}, {}, {} crossed",
    .patternHeading = "The pattern",
    .pattern =
        "Let g be the greatest common divisor of the width W and the height H, "
        "a = W ÷ g and b = H ÷ g (they have no common divisor, so they are never both "
        "even). The ball bounces a + b − 2 times. It reaches a corner on the top wall "
        "when a is odd (the bottom wall when even), on the right wall when b is odd "
        "(the left wall when even). Its path crosses as many squares as the least "
        "common multiple of W and H (g × a × b).",
    .whyHeading = "Why it holds",
    .whyUnfold =
        "Instead of bouncing, unfold the table: mirror it across the wall the ball "
        "meets and lay the copies side by side. The path becomes one straight line "
        "at 45° from the bottom-left corner. It first meets a corner when it has gone "
        "a multiple of W across and of H up, that is the least common multiple L both "
        "ways. One square of the line is one square crossed, so it crosses L squares.",
    .whyCorner =
        "On the way the line passes L ÷ W = b copies across and L ÷ H = a copies up. "
        "It crosses b − 1 borders across and a − 1 up, each of them a bounce. Each "
        "copy is mirrored, so the ball ends on the right wall when b is odd and on the "
        "top wall when a is odd.",
    .answersHeading = "Answers to the questions",
    .sameShapeAnswer =
        "Tables of one shape (the same a and b) reach the same corner with the "
        "same bounces; the squares crossed grow with g.",
    .recordAnswer =
        "The questions on the record: the squares crossed equal the least common multiple of the "
        "width and the height; the bounces plus 2 equal W ÷ g + H ÷ g (g the greatest common "
        "divisor).",
    .tooLargeAnswer = "The pattern answers tables above 9, which the program cannot show, as well.",

    .halvesHeading = "1. Sides that are not whole numbers",
    .halves =
        "A {} table, drawn in half squares, is a {} table. The ball runs the "
        "same way: it reaches the {} corner after {} bounces, crossing {} half "
        "squares.",
    .noFractionHeading = "2. Sides whose ratio is no fraction",
    .noFraction =
        "When the ratio of the sides is no fraction (1 × √2, say), no length is a "
        "multiple of both. The straight line through the unfolded tables never meets a "
        "corner, and the ball runs on for ever.",
    .toTryHeading = "3. To try",
    .toTry =
        "Which tables give no bounce, one bounce, two bounces? How many tables can you "
        "find with exactly ten bounces?",
};

}  // namespace words::en

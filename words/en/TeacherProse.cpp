/*
 * Holds the English prose for the teacher: the unit plan, a table of steps for each of three
 * lessons, the preparation, the pattern with its proof, the answers and the extension. Entries
 * correspond by position: aspects and criteria share one order, and periods, periodWork and the
 * three step lists follow the lessons. A step gives its stage, a kind and number of minutes, the
 * activity, a kind of fill, the question and the notes, and in some cases an assessment. The using
 * enum lines let steps name enumerators bare, so the two enums must not share an enumerator name.
 */
#include "words/Tables.h"

namespace words::en {

using enum PlanFill;
using enum StepMinutes;

// A step's activity has a {} exactly when its fill is not Nothing, so change the two together. A
// step without an assessment ends early, which leaves that last member at its default. Check edits
// to the mathematics against 6 × 4: g = 2, a = 3, b = 2, so 3 + 2 − 2 = 3 bounces and 2 × 3 × 2 =
// 12 squares; a odd gives top, b even gives left. In the 3 × □ tables a is 3 or 1, both odd, so
// the height alone decides: 3 × 10 reaches top left, 3 × 11 top right.
constexpr TeacherProse kTeacherProse{
    .planTitle = "Plan of the unit (three lessons)",
    .unitNameHeading = "Unit",
    .unitName = "Finding the patterns of the Tamatsuki simulation (using whole numbers)",
    .unitGoalHeading = "Aims of the unit",
    .unitGoal =
        "By predicting the ball's path, drawing it by hand and checking it on the program, pupils "
        "find how the corner, the bounces and the squares crossed follow from a table's size, and "
        "explain them with the greatest common divisor, the least common multiple, and even and "
        "odd numbers.",
    .criteriaHeading = "Assessment criteria",
    .aspectHead = "Aspect",
    .criterionHead = "The pupil",
    .aspects = {"Knowledge and skills", "Thinking, judging and expressing",
                "Engagement in learning"},
    .criteria =
        {"draws a table's path, counts its bounces and squares crossed, and finds the greatest "
         "common divisor and the least common multiple of the width and the height.",
         "orders the record, finds that the squares crossed are the least common multiple and "
         "that whether W ÷ g and H ÷ g are even or odd decides the corner, and says why.",
         "compares predictions with results, chooses tables of their own to try, and uses the "
         "patterns on larger tables."},
    .scheduleHeading = "The lessons",
    .periodHead = "Lesson",
    .periodAimHead = "Aim",
    .periodWorkHead = "What the pupils do",
    .periodWork =
        {"Size a table, predict, draw by hand, check on the program and write the record.",
         "Add the greatest common divisor and the least common multiple to the record, compare "
         "tables of one shape, and find the pattern of the squares crossed.",
         "Sort the record by corner, find the corner's pattern from even and odd numbers, and use "
         "it on large tables."},

    .aimHeading = "Aim of the lesson",
    .developmentHeading = "Steps",
    .boardHeading = "Board plan",
    .minutes = "{} min",
    .stageHead = "Stage",
    .activityHead = "What the pupils do",
    .questionHead = "Key questions (T) and expected answers (P)",
    .supportHead = "Notes (◇)",
    .assessmentHead = "Assessment (☆)",
    .periods =
        {{"Lesson 1: predict, then check",
          "Pupils predict a ball's path from the table's size, check it by drawing and on the "
          "program, and record the corner, the bounces and the squares crossed.",
          {{"Aim", "Which corner does the ball reach\nas the table changes?"},
           {"Words we use",
            "The example table (bounces numbered)\nBounces: how often the ball "
            "bounces\nSquares crossed: squares the path crosses"},
           {"What we noticed",
            "- never the bottom-left corner\n- a square table: top "
            "right\n- tables that surprised us?"}}},
         {"Lesson 2: the squares crossed",
          "Pupils compare the squares crossed with the greatest common divisor and the least "
          "common multiple in their record, and find and explain that the squares crossed are the "
          "least common multiple of the sides.",
          {{"Aim", "Is there a pattern\nin the squares crossed?"},
           {"From the record",
            "the squares crossed beside\nthe least common multiple\nTables "
            "of one shape: the same\ncorner and bounces"},
           {"Summary",
            "The squares crossed are\nthe least common multiple\nof the width and "
            "the height."}}},
         {"Lesson 3: the corner's pattern",
          "Pupils sort the record by corner, find that whether W ÷ g and H ÷ g are even or odd "
          "decides the corner, and give a large table's corner with the reason.",
          {{"Aim", "What decides\nthe corner?"},
           {"Sorted by corner",
            "(W ÷ g, H ÷ g)\ntop right: (odd, odd)\ntop left: (odd, "
            "even)\nbottom right: (even, odd)"},
           {"Summary",
            "both odd: top right\nH ÷ g even: top left\nW ÷ g even: bottom "
            "right"}}}},
    .period1Steps =
        {{"Start", Fixed, 5,
          "Give each pair one device and open the Tamatsuki simulation; run the ball once.",
          Nothing, "T: Where does the ball stop?\nP: In a corner.",
          "◇ Pairs whose page will not open use the one-file page (tamatsuki.html)."},
         {"Start", Fixed, 5,
          "Run the example table {} on the projector; agree how width × height is written and "
          "how bounces and squares crossed are counted.",
          Example,
          "T: How often does the ball beep at the right wall?\nP: Twice: with two beeps "
          "at the right wall, the beeps are not the bounces.",
          "◇ Count the bounces with a finger on each bounce of the path. The ball beeps once at "
          "a bounce, twice at the right wall, and twice when it stops."},
         {"Explore", Drawing, 8,
          "Look at each worksheet table ({}), predict, then draw the path by hand and count.",
          Drawn, "T: Before drawing: which corner will it reach?\nP: Top right, it is wide.",
          "◇ Predictions come before the drawing. Rule the path corner to corner with a ruler.",
          "☆ Knowledge: draws the path and counts its bounces and squares (worksheet)."},
         {"Explore", Checking, 5,
          "Check the same tables ({}) on the program; write the results "
          "in the record.",
          Checked, "T: Was your prediction right?\nP: The corner was different.",
          "◇ One pupil runs the program, one writes: share the roles.",
          "☆ Thinking: compares each prediction with its result and notes the difference "
          "(record)."},
         {"Explore", OwnTables, 3,
          "Choose tables of your own, predict, try them, and write them "
          "in the record's empty rows.",
          Nothing, "T: How could you change the corner?\nP: Make the table one square higher.",
          "◇ Pairs agree on their tables, so that none is tried twice.",
          "☆ Engagement: chooses tables and tries them (record)."},
         {"Sum up", Fixed, 7, "Talk about the tables that surprised; write a reflection.", Nothing,
          "T: Which tables surprised you?\nP: The square ones.",
          "◇ Collect the records: the next lesson uses them.",
          "☆ Engagement: writes what was learnt and what puzzles (reflection)."}},
    .period2Steps =
        {{"Start", Fixed, 5, "Read last lesson's reflections; state the aim.", Nothing,
          "T: Is there a pattern in the squares crossed?\nP: Larger tables cross more.",
          "◇ Pick one table whose result surprised the class."},
         {"Explore", RecordColumns, 6,
          "Write the greatest common divisor and the least common "
          "multiple of each table in the record ({}).",
          Record, "T: What is the least common multiple of 3 and 2?\nP: 6.",
          "◇ List the multiples in order and find the smallest they share.",
          "☆ Knowledge: finds the greatest common divisor and the least common multiple "
          "(record)."},
         {"Explore", Fixed, 8, "Compare the tables of one shape ({}) (question 1).", SameShape,
          "T: What is the same, what is different?\nP: The same corner; twice the squares.",
          "◇ Show the two paths side by side on the projector."},
         {"Explore", Rest, 8,
          "Compare the squares crossed with the least common multiple and "
          "talk about it (question 2).",
          Nothing,
          "T: Where in the record is the number of squares crossed?\nP: It is the "
          "least common multiple.",
          "◇ Ask how far across and how far up the ball has gone when it stops.",
          "☆ Thinking: explains from the ball's travel why the squares crossed are the least "
          "common multiple (questions, talk)."},
         {"Explore", Fixed, 6,
          "Predict the squares crossed of a table ({}) without drawing, then "
          "check on the program (question 3).",
          Predicted,
          "T: Can you tell the squares crossed without drawing?\nP: Find the least "
          "common multiple.",
          "◇ The prediction is written before the check.",
          "☆ Knowledge: predicts the squares crossed with the least common multiple "
          "(questions)."},
         {"Sum up", Fixed, 5, "Sum up what was found; write a reflection.", Nothing,
          "T: What pattern did we find today?\nP: The squares crossed are the least common "
          "multiple.",
          "◇ Write the summary on the board; next time the corner."}},
    .period3Steps =
        {{"Start", Fixed, 5, "State the aim; recall even and odd numbers.", Nothing,
          "T: What do we call whole numbers that 2 divides?\nP: Even; the others are odd.",
          "◇ Recall the words with examples."},
         {"Explore", ClassMap, 8,
          "Each group runs its share of the tables ({}) and marks the "
          "board map.",
          Share, "T: What do you see on the map?\nP: The top-right tables make a diagonal.",
          "◇ The groups' tables are on the preparation page; join the two halves of the board "
          "map.",
          "☆ Engagement: shares the roles and tries the tables (observation)."},
         {"Explore", Fixed, 5,
          "Read the row 3 × □ off the map into a table and see how the "
          "corner changes.",
          Nothing,
          "T: Which corner do the 3 × □ tables reach?\nP: Top right, then top left, by "
          "turns, over and over.",
          "◇ Let pupils predict 3 × 10 and 3 × 11 before going on."},
         {"Explore", Sorting, 5, "Sort the record's tables by corner and write W ÷ g and H ÷ g.",
          Nothing, "T: What do the tables of one corner share?\nP: At top right both are odd.",
          "◇ Tables of one shape are best seen through the divided sides."},
         {"Explore", Rest, 5, "Talk about even, odd and the corner (question).", Nothing,
          "T: What happens when W ÷ g is even?\nP: Bottom right; when H ÷ g is even, top left.",
          "◇ Mention that the two are never both even.",
          "☆ Thinking: explains the corner's pattern with even and odd numbers (worksheet, "
          "talk)."},
         {"Explore", Fixed, 7,
          "Answer the tables the program cannot show ({}) by the pattern, "
          "with the reason.",
          Beyond, "T: Which corner does 3 × 107 reach?\nP: Top right: 3 and 107 are both odd.",
          "◇ The bounces come from the divided sides too.",
          "☆ Thinking: gives a large table's answers and the reason (worksheet)."},
         {"Sum up", Fixed, 5, "Sum up the three lessons; write a reflection.", Nothing,
          "T: What decides the corner?\nP: Whether the sides divided by their greatest common "
          "divisor are even or odd.",
          "◇ Write the summary on the board.",
          "☆ Engagement: wants to use the patterns on other tables (reflection)."}},
    .noneBeyond = "the large tables of the questions",
    .sharedOut = "{}, shared out among the pairs",
    .listSeparator = ", ",

    .preparationTitle = "Before the lessons",
    .whereHeading = "Where the program is",
    .where =
        "The web page: index.html on the school's server, opened in the tablets' or "
        "Chromebooks' browser. The one-file page: tamatsuki.html, double-clicked from a USB "
        "stick or a shared folder (no network needed). The desktop program: tamatsuki.exe on "
        "Windows (or 玉突きシミュレーション installed from tamatsuki.msi), tamatsuki on "
        "Debian.",
    .groupsHeading =
        "The tables of lesson 3 (nine groups of three or four, large and small tables mixed)",
    .group = "Group {}",
    .boardMapTitle = "The board map",
    .boardMapHint =
        "Put the two sheets side by side: an A3 map for the board. Mark each table's box with "
        "its corner as the groups find it.",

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
        "The squares crossed equal the least common multiple of the width and the height; the "
        "table predicted without drawing is answered by it too.",
    .familyHeading = "The tables 3 × □",
    .evenOddAnswer =
        "Sorted by corner: W ÷ g and H ÷ g both odd reach top right, H ÷ g even top left, "
        "W ÷ g even bottom right. No table has both even, so none reaches bottom left.",
    .bouncesAnswer = "The bounces are 2 fewer than W ÷ g and H ÷ g added together.",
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

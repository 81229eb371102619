/*
 * Supplies the English text of a lesson pack about a ball bouncing around a table: headings,
 * hints, questions and answer captions, held in one constant built at compile time. Pupils first
 * predict and record, then study the squares crossed, then the corner, so the later questions lean
 * on the record filled in earlier. Some strings are complete, while others carry {} slots for
 * table sizes and results. The three lesson titles also stand word for word in the English
 * teacher's plan, so a change to one belongs in both.
 */
#include "words/Tables.h"

namespace words::en {

// Designated initializers must keep the order in which the members are declared, so a new string
// goes in at its member's place. Neighbouring literals join with nothing between them: without the
// space before a break, two words run together. The {} slots have no index, so values come in
// sentence order: for 3 × 2, notation takes the name, 3 across, then 2 up, and workedExample takes
// the name, top left, 3 bounces, then 6. The program's largest side, 9, is spelled out in tooLarge
// and answerMapHint, so a new limit means editing both.
constexpr PackWords kPackWords{
    .width = "width",
    .height = "height",
    .gcd = "gcd",
    .lcm = "lcm",
    .corner = "corner reached",
    .bounces = "bounces",
    .squares = "squares crossed",
    .cornerLabel = "corner",
    .bouncesLabel = "bounces",
    .squaresLabel = "squares",
    .number = "no.",
    .point = "point",
    .wall = "wall",
    .none = "none",
    .bounceList = "Bounce points (squares from the bottom-left corner, across then up)",
    .worksheet = "Worksheet",
    .name = "Class_No._Name",
    .worksheetHint =
        "First look at the table and write your prediction. Then draw the ball's path by hand "
        "and count. Last, check on the Tamatsuki simulation and write the result in the record.",
    .termsHeading = "Words we use",
    .termsIntro =
        "The ball leaves the bottom-left corner in the direction of the arrow, bounces off the "
        "walls "
        "and stops when it reaches a corner.",
    .termBounces =
        "Bounces: how often the ball bounces off a wall. The start corner and the corner it "
        "reaches "
        "do not count.",
    .termSquares = "Squares crossed: how many squares the ball's path crosses corner to corner.",
    .notation = "{} is a table {} squares across and {} squares up.",
    .workedExample =
        "Example: on the {} table the corner reached is {}, with {} and {} squares crossed.",
    .onTheProgram =
        "To check: in the Tamatsuki simulation, set the table's size with the arrow keys (→ ← ↑ ↓) "
        "and press Return. The ball beeps once at each bounce (twice at the right wall) and "
        "twice when it stops in a corner.",
    .prediction = "prediction",
    .record = "Record",
    .recordHint =
        "Write the results you checked on the program. Use the empty rows for tables of your "
        "own. In lesson 2 you add the gcd (greatest common divisor) and the lcm (least common "
        "multiple) of the width and the height.",
    .recordGoesOn = "The record, continued.",
    .periods = {"Lesson 1: predict, then check", "Lesson 2: the squares crossed",
                "Lesson 3: the corner's pattern"},
    .reflection = "Looking back",
    .reflectionPrompt = "Write what you learnt today, and what still puzzles you.",
    .squaresTitle = "The squares crossed",
    .squaresHint = "First write the gcd and the lcm of each table in your record.",
    .compare = "Compare the {} table with the {} table. What is the same, and what is different?",
    .squaresAndLcm =
        "Compare the squares crossed in your record with the lcm of the width and the height. "
        "What do you notice?",
    .predictSquares =
        "Predict the squares crossed of the {} table without drawing it. Then check on the "
        "program.",
    .findThePattern = "Find the corner's pattern",
    .mapHint = "Copy the board map: mark the corner each table reaches in its box.",
    .ruleInWords = "What do you notice on the map?",
    .familyTitle = "The tables 3 × □",
    .familyHint = "Take the tables of width 3 from the map into this table.",
    .familyNext = "Which corner will the {} and {} tables reach? Predict from the table.",
    .sortTitle = "Sort by corner",
    .sortHint = "Write the tables of your record under the corner they reach.",
    .evenOddHeading = "Words we use",
    .evenOdd =
        "A whole number that 2 divides is even; one that 2 does not divide is odd. "
        "2, 4 and 6 are even; 1, 3 and 5 are odd.",
    .widthOverGcdWords = "width ÷ gcd",
    .heightOverGcdWords = "height ÷ gcd",
    .evenOddQuestion =
        "For the tables of each corner: are width ÷ gcd and height ÷ gcd even or odd? Write the "
        "pattern you find.",
    .bouncesQuestion = "Compare the bounces with width ÷ gcd and height ÷ gcd. What do you notice?",
    .think = "Think about it",
    .tooLarge =
        "Tables wider or taller than 9 cannot be tried on the program. Which corner will the ball "
        "reach, how many bounces will it make, and how many squares will it cross? Use the "
        "pattern, and say why.",
    .beyondTheProgram = "The program cannot show this table: draw it and count.",
    .table = "table",
    .reason = "why",
    .teacherBand = "For the teacher: do not hand out",
    .answers = "Answers",
    .answersHint = "The ball's path, its bounces in order, and the corner it reaches (◎).",
    .answerMap = "Answers: the corner reached",
    .answerMapHint = "The corner the ball reaches on every table from 1 × 1 to 9 × 9.",
    .answerMapCorner = "The {}, on {}: {}.",
    .results = "Results",
    .resultsHint =
        "g is the greatest common divisor of the width W and the height H. Whether W ÷ g and "
        "H ÷ g are odd or even decides the corner.",
    .widthOverGcd = "W ÷ g",
    .heightOverGcd = "H ÷ g",
    .notes = "Teacher's notes: the pattern and why it holds",
    .extension = "Going further",
    .packTitle = "Tamatsuki lesson pack (teacher)",
    .pupilPackTitle = "Tamatsuki worksheets",
    .tablesInPack = "{}: {}",
};

}  // namespace words::en

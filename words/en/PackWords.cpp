#include "words/Tables.h"

namespace words::en {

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
        "Predict first: look at the table, draw the ball's path by hand and write your prediction. "
        "Then check it on the Tamatsuki simulation and write the result.",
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
    .result = "result",
    .record = "Record",
    .recordHint =
        "Write your predictions and results for the tables you tried. Use the empty rows for "
        "tables "
        "of your own.",
    .recordGoesOn = "The record, continued.",
    .predictedCorner = "corner predicted",
    .findThePattern = "Find the pattern",
    .mapHint =
        "Mark the corner each table reaches in its box on the map. Compare each table whose "
        "sides are both even with the table of half its size.",
    .ruleInWords = "Write the pattern you found in words.",
    .think = "Think about it",
    .compare = "Compare the {} table with the {} table. What is the same, and what is different?",
    .squaresAndLcm =
        "Compare the squares crossed in your record with the least common multiple of the width "
        "and the height. What do you notice?",
    .bouncesAndGcd =
        "For the tables in your record, add width ÷ gcd and height ÷ gcd, and compare the sum "
        "with the bounces.",
    .tooLarge =
        "Tables wider or higher than 9 cannot be tried on the program. Which corner will the ball "
        "reach, how many bounces will it make, and how many squares will it cross? Use the "
        "pattern, and say why.",
    .beyondTheProgram = "The program cannot show this table: answer it with the pattern.",
    .byTheRule = "by the pattern",
    .table = "table",
    .reason = "why",
    .teacherBand = "For the teacher: do not hand out",
    .answers = "Answers",
    .answersHint = "The ball's path, its bounces in order, and the corner it reaches (◎).",
    .answerMap = "Answers: the corner reached",
    .answerMapHint = "The corner the ball reaches on every table from 1 × 1 to 9 × 9.",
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

/*
 * Supplies the labels, headings and instructions of the lesson pages as one constant table per
 * language, with WordsFor to choose between them. Labels are complete texts, while sentences such
 * as notation, workedExample and compare carry {} slots to be filled in order. The pupils'
 * questions have their answers in TeacherProse: squaresAndLcm and bouncesAndGcd in recordAnswer,
 * compare in sameShapeAnswer, tooLarge in tooLargeAnswer. A change to a question has to be
 * followed there, in both languages.
 */
#include "Words.h"

namespace lesson {
namespace {

// Phrased holds a phrase together only up to 16 characters. In onTheProgram the phrase from 矢印キー
// to で runs over two literals and has exactly 16, spaces and brackets included; one more would let
// Pango break inside it. Adjacent literals join with nothing between them, so a phrase that ends
// at a seam needs its '|' there. corner and cornerLabel are equal here, as are squares and
// squaresLabel, so using the wrong one of a pair shows only in English.
constexpr Words kJapanese{
    .width = "横",
    .height = "たて",
    .gcd = "最大公約数",
    .lcm = "最小公倍数",
    .corner = "着いた角",
    .bounces = "はね返り回数",
    .squares = "通ったます目",
    .cornerLabel = "着いた角",
    .bouncesLabel = "はね返り回数",
    .squaresLabel = "通ったます目",
    .top = "上",
    .right = "右",
    .bottom = "下",
    .left = "左",
    .number = "番号",
    .point = "はね返った所",
    .wall = "かべ",
    .none = "なし",
    .bounceList = "はね返った所 (左下の角から、横・たてのます目の数)",
    .worksheet = "ワークシート",
    .name = "年　組　番　名前",
    .worksheetHint =
        "台を|見て、|通り道を|手で|かいて、|予想を|書きましょう。|そのあと、|"
        "玉つきシミュレーションで|"
        "確かめて、|結果を|書きましょう。",
    .termsHeading = "ことばの約束",
    .termsIntro =
        "玉は|左下の角から|矢印の向きに|進み、|かべで|はね返って、|角に|着くと|止まります。",
    .termBounces =
        "はね返り回数: "
        "|玉が|かべで|はね返った|回数です。|スタートの角と、|さいごに|着いた角は|数えません。",
    .termSquares = "通ったます目: |玉が|ななめに|横切った|ます目の|数です。",
    .notation = "{} は、|横 {} ます、|たて {} ます|の台です。",
    .workedExample =
        "例: |{} の台では、|着いた角は|{}、|はね返り回数は |{}、|通ったます目は |{} こです。",
    .onTheProgram =
        "確かめ方: |玉つきシミュレーションで、|矢印キー (→ ← ↑ ↓) "
        "で|台の大きさを|決めて、|リターンキーを|おします。|玉が|はね返るたびに|音が鳴り、|角に|"
        "着くと|"
        "止まります。",
    .prediction = "予想",
    .result = "結果",
    .record = "記録表",
    .recordHint =
        "調べた台の|予想と|結果を|書きましょう。|下の|空いた行には、|自分で|決めた|大きさの台を|"
        "書きましょう。",
    .recordGoesOn = "記録表の|つづきです。",
    .predictedCorner = "予想した角",
    .findThePattern = "きまりを見つけよう",
    .mapHint =
        "調べた台の|着いた角を、|地図の|らんに|記号で|書きましょう。|"
        "横も|たても|ぐう数の台は、|半分にした台と|くらべましょう。",
    .ruleInWords = "気づいた|きまりを、|ことばで|書きましょう。",
    .think = "考えよう",
    .compare = "{} の台と |{} の台を|くらべましょう。|何が|同じで、|何が|ちがいますか。",
    .squaresAndLcm =
        "記録表の|通ったます目と、|横と|たての|最小公倍数を|くらべましょう。|"
        "何に|気がつきますか。",
    .bouncesAndGcd =
        "記録表の|台で、|横 ÷ 最大公約数|と|たて ÷ 最大公約数|を|たした数と、|"
        "はね返り回数を|くらべましょう。",
    .tooLarge =
        "横か|たてが |9 より|大きい台は、|"
        "プログラムでは|調べられません。|玉は|どの角に|着くでしょう。|"
        "はね返り回数と|通ったます目は|いくつでしょう。|きまりを|使って|答えを|出し、|"
        "そのわけを|書きましょう。",
    .beyondTheProgram =
        "この台は|プログラムでは|調べられない|大きさです。|きまりを|使って|答えを|出しましょう。",
    .byTheRule = "きまりで",
    .table = "台",
    .reason = "わけ",
    .teacherBand = "教師用　児童には配らないでください",
    .answers = "答え",
    .answersHint = "玉の通り道と、はね返った所 (番号順)、着いた角 (◎) です。",
    .answerMap = "答え: 着いた角の地図",
    .answerMapHint = "1 × 1 から 9 × 9 までのすべての台で、玉が着いた角です。",
    .results = "結果の表",
    .resultsHint =
        "g は横とたての最大公約数です。横 ÷ g と たて ÷ g の奇数・偶数で、着いた角が決まります。",
    .widthOverGcd = "横 ÷ g",
    .heightOverGcd = "たて ÷ g",
    .notes = "先生用メモ: きまりとそのわけ",
    .extension = "発展",
    .packTitle = "玉突きシミュレーション 授業プリント (教師用)",
    .pupilPackTitle = "玉突きシミュレーション ワークシート",
    .tablesInPack = "{}: {}",
};

// No text here has a '|', so Phrased passes it through and Pango breaks lines between words.
// Literals join without a space, so each piece but the last ends in one. In workedExample the
// third slot has no noun after it, so its value has to read like "3 bounces", while the fourth is
// a bare number. By resultsHint, a 4 × 6 table has g = 2, W ÷ g = 2 and H ÷ g = 3: even and odd,
// so bottom right. The sum, 5, is 2 more than its 3 bounces, which is what bouncesAndGcd lets
// pupils find.
constexpr Words kEnglish{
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
    .top = "top",
    .right = "right",
    .bottom = "bottom",
    .left = "left",
    .number = "no.",
    .point = "point",
    .wall = "wall",
    .none = "none",
    .bounceList = "Bounce points (squares from the bottom-left corner, across then up)",
    .worksheet = "Worksheet",
    .name = "Class        Name",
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
        "and press Return. The ball beeps at every bounce and stops in a corner.",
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

}  // namespace

// The table lives for the whole run, so the reference and the pointers in its fields can be kept.
// tooLarge and answerMapHint spell out the limit of 9 in both languages, so a new
// kLargestSimulated does not reach them by itself.
const Words& WordsFor(Language language) {
    // Any value but Japanese gives English, without an error for a language that has no table.
    return language == Language::Japanese ? kJapanese : kEnglish;
}

}  // namespace lesson

/*
 * Keeps the teacher's prose as two constant tables, one per language, and hands out the one asked
 * for. Nothing is built at run time: the texts are literals, checked for emptiness while
 * compiling, and TeacherProseFor picks a table without copying it. The {} slots are still open
 * here and take their values later, so a slot's place in its sentence matters. The compiler does
 * not count slots, so a field needs as many of them, in the same order of meaning, in both tables.
 * The notes and the answers share the letters g, a and b and have to agree.
 */
#include "TeacherProse.h"

namespace lesson {
namespace {

// Each lesson's minutes add up to the 45 of planTitle: 5 + 5 + 10 + 15 + 10 and 5 + 12 + 8 + 10 +
// 10. Changing one step needs a balancing change in another, and the same in kEnglish. Steps are
// given by position, and activity and support are both Text, so exchanging them still compiles. A
// step whose fill is not Nothing has one {} in its activity; a step with Nothing has none. No text
// here holds '|': Clauses can add marks after 、 and 。, but a single mark put in by hand makes it
// return the text unchanged.
constexpr TeacherProse kJapanese{
    .planTitle = "指導案 (45 分 × 2 時間)",
    .unitGoalHeading = "単元の目標",
    .unitGoal =
        "玉の動きを予想し、プログラムで確かめる活動を通して、着く角、はね返り回数、"
        "通ったます目のきまりを見つけ、最大公約数と最小公倍数を使って説明できる。",
    .aimHeading = "めあて",
    .minutes = "{} 分",
    .stageHead = "段階",
    .minutesHead = "時間",
    .activityHead = "学習活動",
    .supportHead = "◇ 支援　☆ 評価",
    .lesson1 = "1 時間目: 予想して、確かめる",
    .aim1 = "台の大きさを変えると、玉はどの角に着くのだろう。予想して、確かめよう。",
    .lesson1Steps =
        {{"導入", 5, "端末を 2 人に 1 台配り、玉突きシミュレーションを開く。", PlanFill::Nothing,
          "◇ 開けない組には、ファイル 1 つのページ (tamatsuki.html) を使わせる。"},
         {"導入", 5,
          "例の台 {} を大きく映して動かし、「横 × たて」の書き方と、はね返り回数、"
          "通ったます目の数え方をみんなで確かめる。",
          PlanFill::Example, "◇ はね返るたびに音が鳴るので、みんなで声に出して数える。"},
         {"展開", 10, "ワークシートの台 ({}) の通り道を手でかいて、予想を書く。", PlanFill::Drawn,
          "◇ 定規で、ます目の角から角へななめにかかせる。"},
         {"展開", 15, "その台 ({}) をプログラムで確かめ、結果と予想を記録表に書く。",
          PlanFill::Checked, "☆ 予想と結果をくらべて、ちがいを書いている。"},
         {"まとめ", 10,
          "予想と合わなかった台を話し合い、振り返りを書く。次の時間に調べる台をグループに分ける。",
          PlanFill::Nothing, "☆ 何が予想とちがったかを、自分のことばで書いている。"}},
    .lesson2 = "2 時間目: きまりを見つけて、説明する",
    .aim2 = "着く角と通ったます目のきまりを見つけて、最大公約数と最小公倍数で説明しよう。",
    .lesson2Steps =
        {{"導入", 5, "端末を配り、前の時間の振り返りを読んで、めあてを確かめる。",
          PlanFill::Nothing, "◇ 前の時間に予想とちがった台を 1 つ取り上げる。"},
         {"展開", 12, "グループに分けた台をプログラムで調べ、地図のらんに記号を書く。",
          PlanFill::Nothing, "◇ 1 人が動かし、1 人が記録するように役を分ける。"},
         {"展開", 8,
          "黒板の 9 × 9 の地図に結果を集める。横もたても偶数の台を、半分にした台とくらべる "
          "(6 × 4 と 3 × 2 など)。",
          PlanFill::Nothing, "☆ 両方を同じ数でわっても、着く角が変わらないことに気づいている。"},
         {"展開", 10,
          "記録表に最大公約数と最小公倍数を書き、通ったます目、はね返り回数とくらべる "
          "(考えよう)。",
          PlanFill::Nothing, "☆ 通ったます目が最小公倍数と同じになることを説明している。"},
         {"まとめ", 10,
          "プログラムでは調べられない台 ({}) の答えを、きまりで出す。振り返りを書く。",
          PlanFill::Beyond, "☆ きまりを使って、着く角とそのわけを説明している。"}},
    .noneBeyond = "考えようの大きな台",
    .preparationTitle = "授業の準備",
    .whereHeading = "プログラムのある所",
    .where =
        "Web ページ: 学校のサーバーに置いた index.html を、タブレットや Chromebook "
        "のブラウザで開く。"
        "ファイル 1 つのページ: tamatsuki.html を USB "
        "メモリーや共有フォルダーからダブルクリックで開く "
        "(ネットワークはいらない)。デスクトップ版: Windows は tamatsuki.exe (または "
        "tamatsuki.msi で入れた"
        "「玉突きシミュレーション」)、Debian は tamatsuki。",
    .groupsHeading = "台の分け方 (9 グループ、1 グループ 3〜4 人)",
    .group = "グループ {}",
    .listSeparator = "、",
    .sharedOut = "{}をグループで分けて",

    .figures = "{}: g = {}、a = {}、b = {} → {}、はね返り {} 回、通ったます目 {} こ",
    .patternHeading = "きまり",
    .pattern =
        "横 W とたて H の最大公約数を g とし、a = W ÷ g、b = H ÷ g とします "
        "(a と b の最大公約数は 1 なので、両方が偶数になることはありません)。"
        "はね返り回数は a + b − 2 回です。玉は、a が奇数なら上のかべ、偶数なら下のかべの角"
        "に、b が奇数なら右のかべ、偶数なら左のかべの角に着きます。"
        "通ったます目の数は、W と H の最小公倍数 (g × a × b) です。",
    .whyHeading = "なぜそうなるか",
    .whyUnfold =
        "かべではね返るかわりに、台を鏡に映すように折り返して、かべの向こうに同じ台を"
        "ならべていきます。すると玉の通り道は、左下の角から 45° に進むまっすぐな線になりま"
        "す。この線が初めて台の角に着くのは、横にもたてにも、W と H の両方の倍数だけ進んだ"
        "とき、つまり最小公倍数 L だけ進んだときです。線は 1 ます進むごとに 1 つのます目を"
        "通るので、通ったます目は L こです。",
    .whyCorner =
        "そこまでに線は、横に L ÷ W = b 枚、たてに L ÷ H = a 枚の台を通ります。"
        "台のさかい目を横に b − 1 回、たてに a − 1 回こえ、その 1 回 1 回がはね返りです。"
        "折り返した台は 1 枚ごとに左右 (上下) が入れかわるので、b が奇数なら右のかべ、"
        "a が奇数なら上のかべに着きます。",
    .answersHeading = "ワークシートの問いの答え",
    .sameShapeAnswer =
        "同じ形の台 (a と b が同じ) では、着いた角とはね返り回数が同じで、"
        "通ったます目は g 倍になります。",
    .recordAnswer =
        "記録表の問い: 通ったます目は、横とたての最小公倍数と同じです。"
        "はね返り回数に 2 をたすと、横 ÷ g と たて ÷ g の和になります (g は最大公約数)。",
    .tooLargeAnswer = "プログラムでは調べられない 9 より大きい台も、きまりで答えが出ます。",

    .halvesHeading = "1. 辺が整数でない台",
    .halves =
        "{} の台は、ます目を半分の大きさにすると {} の台と同じです。"
        "玉は同じように進み、{}の角に着き、{} 回はね返ります。"
        "半分のます目で数えると、通ったます目は {} こです。",
    .noFractionHeading = "2. 比が分数にならない台",
    .noFraction =
        "横とたての比が分数で表せない台 (例えば 1 × √2) では、W と H の両方の倍数になる"
        "長さがありません。折り返した台の上のまっすぐな線は、どの角も通らないので、"
        "玉はいつまでも角に着かずに走り続けます。",
    .toTryHeading = "3. 調べてみよう",
    .toTry =
        "はね返り回数が 0 回、1 回、2 回になる台は、どんな台でしょう。"
        "はね返り回数がちょうど 10 回になる台を、いくつ見つけられるでしょう。",
};

// The pattern, tried on the 6 × 4 table that the steps mention: g = 2, a = 3, b = 2, so 3 + 2 − 2
// = 3 bounces, the top wall as a is odd, the left wall as b is even, and 2 × 3 × 2 = 12 squares.
// In whyCorner the letters cross over: L ÷ W = 12 ÷ 6 = 2 is b, and L ÷ H = 12 ÷ 4 = 3 is a. In
// figures the bounces slot has no noun after it, unlike the Japanese with 回, so the English value
// has to bring its own.
constexpr TeacherProse kEnglish{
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
          PlanFill::Example, "◇ The ball beeps at each bounce: count aloud together."},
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

}  // namespace

// The reference is to a constant that lives for the whole run, so a caller may keep it, and
// pointers taken from its fields stay valid too. Texts come back with their slots open. In halves,
// for example, sides of 1.5 × 1 would give 1.5 × 1, 3 × 2, top left, 3 and 6: the corner and the
// counts are those of the whole-number table, with the squares counted in halves. The limit of 9
// in tooLargeAnswer is plain text, not tied to kLargestSimulated, and has to be changed by hand
// along with it.
const TeacherProse& TeacherProseFor(Language language) {
    // English is the result for every value but Japanese, so a further Language would compile and
    // quietly get English prose until it has a table and a case here. WordsFor chooses by the same
    // test, so a page that draws on both sets stays in one language as long as both calls get the
    // same value.
    return language == Language::Japanese ? kJapanese : kEnglish;
}

}  // namespace lesson

#include "TeacherProse.h"

namespace lesson {
namespace {

constexpr TeacherProse kJapanese{
    .planTitle = "授業の流れ (45 分 × 2 回)",
    .minutes = "{} 分",
    .lesson1 = "1 回目: 予想して、確かめる",
    .lesson1Steps = {{5,
                      "例の台 {} をプロジェクターで映したプログラムで動かし、"
                      "ことばの約束 (はね返り回数、通ったます目) をみんなで確かめる。"},
                     {10, "ワークシートの台で、通り道を手でかいて予想を書く。"},
                     {15, "2 人に 1 台の端末で、プログラムで確かめて結果を書く。"},
                     {10, "記録表に予想と結果を書き、予想と合わなかった台を話し合う。"},
                     {5, "ふり返り。次の時間に調べる台をグループに分ける (下の表)。"}},
    .lesson2 = "2 回目: クラスで地図をうめて、きまりを見つける",
    .lesson2Steps = {{15, "グループごとに分けた台をプログラムで調べ、地図のらんに記号を書く。"},
                     {10,
                      "黒板の 9 × 9 の地図に全グループの結果を集め、クラスで地図を完成させる。"},
                     {10, "地図を見てきまりを見つけ、ことばで書く (左下の角には着かない、など)。"},
                     {10,
                      "最大公約数と最小公倍数で説明する (先生用メモ)。「考えよう」で確かめる。"}},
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
    .tooLargeAnswer = "大きすぎてかけない台も、きまりで答えが出ます。",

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

constexpr TeacherProse kEnglish{
    .planTitle = "The lesson plan (two lessons of 45 minutes)",
    .minutes = "{} min",
    .lesson1 = "Lesson 1: predict, then check",
    .lesson1Steps = {{5,
                      "Run the example table {} on the program through the projector; "
                      "agree on the words (bounces, squares crossed) together."},
                     {10, "On the worksheets, draw each path by hand and write the prediction."},
                     {15,
                      "Check each table on the program, a device for two, and write the result."},
                     {10, "Fill in the record; talk about the tables that surprised."},
                     {5, "Look back; share out the tables for next time (the table below)."}},
    .lesson2 = "Lesson 2: fill the map as a class, find the rule",
    .lesson2Steps =
        {{15, "Each group runs its tables on the program and marks their boxes on the map."},
         {10, "Gather every group's marks on a 9 × 9 map on the board."},
         {10, "Find the rule in the map and write it in words (no table ends bottom left, …)."},
         {10,
          "Explain it with the greatest common divisor and least common multiple "
          "(the teacher's notes); try the questions."}},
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

    .figures = "{}: g = {}, a = {}, b = {} → {}, {} bounces, {} squares crossed",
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
    .tooLargeAnswer = "The pattern answers tables too large to draw as well.",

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

const TeacherProse& TeacherProseFor(Language language) {
    return language == Language::Japanese ? kJapanese : kEnglish;
}

}  // namespace lesson

#include "Language.h"

namespace lesson {
namespace {

constexpr Words kJapanese{
    "横",
    "縦",
    "最大公約数",
    "最小公倍数",
    "到着する角",
    "跳ね返り回数",
    "通ったます目",
    "上",
    "右",
    "下",
    "左",
    "番号",
    "跳ね返った所",
    "壁",
    "ワークシート",
    "答え",
    "きまりを見つけよう",
    "結果の表",
    "名前",
    "左下の角から矢印の向きに玉を転がします。壁で跳ね返り、角に着いたら止まります。"
    "線を引く前に、予想を書きましょう。",
    "玉の通り道と跳ね返った所(番号順)、着いた角(◎)です。",
    "横と縦の長さで、玉の着く角が決まります。最大公約数と最小公倍数に注目しましょう。",
    "スタート",
    "跳ね返った所 (左下の角から、横・縦のます目の数)",
    R"(使い方: tamatsuki-table [--lang ja|en] [--csv] [--size 横x縦 ...] [--pdf ファイル] [--svg フォルダ]

玉突きシミュレーションを 1 × 1 から 9 × 9 までのすべての台で実際に動かし、
台ごとに 最大公約数、最小公倍数、到着する角、跳ね返り回数 (上・右・下・左の壁ごと)、
通ったます目 を表にします。--csv で表計算ソフト用 (見出しは英語) に出力します。

  --size 横x縦   その台の跳ね返った所を、左下の角から数えたます目で示します
                 (1 から 20 まで。9 より大きい台は、同じきまりのモデルで計算します)。
                 --pdf と一緒に使うと、ワークシートに載せる台を選べます (何度でも)。
  --pdf ファイル  A4 の授業用プリント (ワークシート、答え、きまりのページ) を書き出します。
  --svg フォルダ  台ごとの答えの図を SVG で書き出します (スライド用)。
  --lang en      英語で出力します。

表の見方: 横 W と縦 H の最大公約数を g とし、a = W/g、b = H/g とします。
玉は a + b − 2 回跳ね返り、b が奇数なら右の壁で、a が奇数なら上の壁で止まります。
通るます目は最小公倍数 lcm(W, H) 個です。正方形の台では、玉はまっすぐ右上の角へ進みます。
)"};

constexpr Words kEnglish{
    "width",
    "height",
    "gcd",
    "lcm",
    "corner",
    "bounces",
    "squares crossed",
    "top",
    "right",
    "bottom",
    "left",
    "no.",
    "point",
    "wall",
    "Worksheet",
    "Answers",
    "Find the pattern",
    "Results",
    "Name",
    "The ball leaves the bottom-left corner in the direction of the arrow, bounces off the "
    "walls and stops when it reaches a corner. Write your prediction before you draw.",
    "The ball's path, its bounces in order, and the corner it reaches (◎).",
    "The corner the ball reaches depends on the two sides. Look at their greatest common "
    "divisor and least common multiple.",
    "start",
    "Bounce points (squares from the bottom-left corner, across then up)",
    R"(usage: tamatsuki-table [--lang ja|en] [--csv] [--size WxH ...] [--pdf FILE] [--svg DIR]

Runs the billiard simulation on every table from 1 x 1 to 9 x 9 squares and
prints, for each: the greatest common divisor and least common multiple of its
sides, the corner where the ball stops, its bounces (off each wall) and the
squares its path crosses. --csv writes it for spreadsheets.

  --size WxH   the bounce points of that table, in squares from the bottom-left
               corner, across then up (sides 1 to 20; beyond 9 the figures come
               from a model of the same stepping rules). With --pdf it picks the
               tables on the worksheets; give it as often as you like.
  --pdf FILE   writes the lesson pack on A4: worksheets, answers, the pattern.
  --svg DIR    writes each table's answer picture as an SVG file, for slides.
  --lang ja    Japanese, the default.

What the pattern shows: let g be the greatest common divisor of the width W
and the height H, a = W/g and b = H/g. The ball bounces a + b - 2 times and
stops on the right wall when b is odd, on the top wall when a is odd. Its path
crosses lcm(W, H) squares, lcm being their least common multiple. A square
table goes straight to its top right corner.
)"};

}  // namespace

const Words& WordsFor(Language language) {
    return language == Language::Japanese ? kJapanese : kEnglish;
}

std::string CornerName(Corner corner, Language language) {
    const bool ja = language == Language::Japanese;
    switch (corner) {
        case Corner::TopRight:
            return ja ? "右上" : "top right";
        case Corner::TopLeft:
            return ja ? "左上" : "top left";
        case Corner::BottomRight:
            return ja ? "右下" : "bottom right";
        default:
            return ja ? "左下" : "bottom left";
    }
}

std::string WallName(Wall wall, Language language) {
    const Words& w = WordsFor(language);
    const char* name = wall == Wall::Top      ? w.top
                       : wall == Wall::Right  ? w.right
                       : wall == Wall::Bottom ? w.bottom
                                              : w.left;
    return language == Language::Japanese ? std::string(name) + "の壁"
                                          : std::string(name) + " wall";
}

std::string SizeName(int width, int height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

}  // namespace lesson

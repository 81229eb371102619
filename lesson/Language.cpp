/*
 * Holds the lesson's wording in Japanese and English and puts together the short phrases that
 * depend on a value. WordsFor picks one of two constant tables, and the naming functions add what
 * a table alone cannot give: plurals, the word for a wall, the cause of a failed write. Format
 * fills the {} marks of a pattern from left to right, as WriteFailure shows: it takes the pattern
 * from the table, the cause from ErrorCause, and joins them. Nothing here changes after start-up,
 * so the functions can be called in any order.
 */
#include "Language.h"

#include <cerrno>
#include <cstring>

#include "ShownText.h"

namespace lesson {
namespace {

// Entries fill the fields of Words by position, so this table and kEnglish must keep the same
// order; two swapped strings would still compile and only show up as wrong text. Neighbouring
// literals without a comma between them form one entry, so a comma lost or added shifts everything
// after it. The | marks between Japanese phrases are part of the text: Format copies them
// unchanged, and whoever sets the text has to deal with them. The ranges in the help (1 to 9, 1 to
// 20) are plain words, to be changed by hand in both languages.
constexpr Words kJapanese{
    "横",
    "たて",
    "最大公約数",
    "最小公倍数",
    "着いた角",
    "はね返り回数",
    "通ったます目",
    "上",
    "右",
    "下",
    "左",
    "番号",
    "はね返った所",
    "かべ",
    "なし",
    "はね返った所 (左下の角から、横・たてのます目の数)",

    "ワークシート",
    "名前",
    "台を|見て、|通り道を|手で|かいて、|予想を|書きましょう。|そのあと、|玉つきシミュレーションで|"
    "確かめて、|結果を|書きましょう。",
    "ことばの約束",
    "玉は|左下の角から|矢印の向きに|進み、|かべで|はね返って、|角に|着くと|止まります。",
    "はね返り回数: "
    "|玉が|かべで|はね返った|回数です。|スタートの角と、|さいごに|着いた角は|数えません。",
    "通ったます目: |玉が|ます目を|ななめに|横切った|回数です。|同じます目を|2 回|横切ったら、|2 "
    "こと|数えます。",
    "例: |{} の台では、|着いた角は |{}、|はね返り回数は |{}、|通ったます目は |{} こです。",
    "確かめ方: |玉つきシミュレーションで、|矢印キー (→ ← ↑ ↓) "
    "で|台の大きさを|決めて、|リターンキーを|おします。|玉が|はね返るたびに|音が鳴り、|角に|着くと|"
    "止まります。",
    "予想",
    "結果",
    "記録表",
    "調べた台の|予想と|結果を|書きましょう。|下の|空いた行には、|自分で|決めた|大きさの台を|"
    "書きましょう。",
    "記録表の|つづきです。",
    "予想した角",
    "きまりを見つけよう",
    "調べた台の|着いた角を、|地図の|らんに|記号で|書きましょう。",
    "気づいた|きまりを、|ことばで|書きましょう。",
    "考えよう",
    "{} の台と|{} の台を|くらべましょう。|何が|同じで、|何が|ちがいますか。",
    "大きすぎて|かけない台では、|玉は|どの角に|着くでしょう。|はね返り回数は|いくつでしょう。"
    "|予想して、|そのわけを|書きましょう。",
    "台",
    "わけ",

    "教師用　児童には配らないでください",
    "答え",
    "玉の通り道と、はね返った所 (番号順)、着いた角 (◎) です。",
    "答え: 着いた角の地図",
    "1 × 1 から 9 × 9 までのすべての台で、玉が着いた角です。",
    "結果の表",
    "g は横とたての最大公約数です。横 ÷ g と たて ÷ g の奇数・偶数で、着いた角が決まります。",
    "横 ÷ g",
    "たて ÷ g",
    "先生用メモ: きまりとそのわけ",
    "発展",
    "玉突きシミュレーション 授業プリント (教師用)",
    "玉突きシミュレーション ワークシート",

    R"(使い方: tamatsuki-table [--lang ja|en] [--csv] [--size 横xたて ...]
                      [--pdf ファイル] [--pupil-pdf ファイル] [--svg フォルダ]

玉突きシミュレーションを 1 × 1 から 9 × 9 までのすべての台で実際に動かし、
台ごとに 最大公約数、最小公倍数、着いた角、はね返り回数 (上・右・下・左のかべごと)、
通ったます目 を表にします。

  --size 横xたて      その台のはね返った所を、左下の角から数えたます目で示します
                     (1 から 20 まで。9 より大きい台は、同じきまりのモデルで計算します)。
                     --pdf や --pupil-pdf と一緒に使うと、ワークシートに載せる台を
                     選べます (何度でも)。
  --pdf ファイル      教師用の授業プリント: 児童用のページ、答え、答えの地図、結果の表、
                     きまりとそのわけ、発展のページ (A4)。
  --pupil-pdf ファイル 児童用のページだけ: ワークシート、記録表、きまりを見つける地図、
                     考えようのページ。答えは入っていません。
  --svg フォルダ      台ごとの答えの図を SVG で書き出します (スライド用)。
                     フォルダは先に作っておいてください。
  --csv              表計算ソフト用に出力します。見出しは英語で、列は次のとおりです:
                       width, height  横とたてのます目の数
                       steps          プログラムの玉が 3 単位ずつ進んだ回数
                       corner         着いた角 (top right, top left, bottom right)
                       top, right, bottom, left  それぞれのかべではね返った回数
                       beeps          玉が進む間に鳴った音の数 (右のかべでは 2 回鳴ります。
                                      角に着いたときの 2 回は入りません)
                       squares        通ったます目の数
                       gcd, lcm       横とたての最大公約数と最小公倍数
                       bounces        はね返り回数 (角は数えません)
  --lang en          英語で出力します。
  --help             この説明を出して、ほかには何もしません。

--pdf、--pupil-pdf、--svg はそれぞれ 1 回だけ、別々のファイルに指定します。
--csv はこれらと一緒には使えません。

きまり: 横 W とたて H の最大公約数を g とし、a = W/g、b = H/g とします。
玉は a + b − 2 回はね返り、a が奇数なら上のかべで、b が奇数なら右のかべで止まります。
通るます目は最小公倍数 lcm(W, H) こです。正方形の台では、玉はまっすぐ右上の角へ進みます。
)",
    "知らない引数 '{}' です。--help を見てください。",
    "{} には値が要ります。--help を見てください。",
    "{} のファイル名が空です。",
    "{} が 2 回あります。1 回だけ指定してください。",
    "{} と {} に同じファイル {} が指定されています。別々のファイルにしてください。",
    "--csv は表を書き出すだけなので、--pdf、--pupil-pdf、--svg と一緒には使えません。",
    "--size は 横xたて で、横もたても 1 から 20 までです (例: --size 3x2)。",
    "--lang は ja か en です。",
    "{} を書き込めません: {}。",
    "出力を書き込めません: {}。",
    "プリントの書体 IPAex ゴシック (IPAexGothic) がありません。Debian の fonts-ipaexfont-gothic "
    "パッケージを入れてください (apt-get install fonts-ipaexfont-gothic)。",
};

// The {} marks carry no numbers, so a translation has to name its values in the same order as the
// Japanese: in the example sentence the size, the corner, the bounces, the squares. The third mark
// there has no noun after it in English, so its value must bring one, as BounceCount does with "3
// bounces". The rule closing the help can be checked on a 3 × 2 table: g = 1, a = 3, b = 2, hence
// 3 bounces, a stop on the top wall and 6 squares crossed.
constexpr Words kEnglish{
    "width",
    "height",
    "gcd",
    "lcm",
    "corner reached",
    "bounces",
    "squares crossed",
    "top",
    "right",
    "bottom",
    "left",
    "no.",
    "point",
    "wall",
    "none",
    "Bounce points (squares from the bottom-left corner, across then up)",

    "Worksheet",
    "Name",
    "Predict first: look at the table, draw the ball's path by hand and write your prediction. "
    "Then check it on the Tamatsuki simulation and write the result.",
    "Words we use",
    "The ball leaves the bottom-left corner in the direction of the arrow, bounces off the walls "
    "and stops when it reaches a corner.",
    "Bounces: how often the ball bounces off a wall. The start corner and the corner it reaches "
    "do not count.",
    "Squares crossed: how many times the ball's path crosses a square corner to corner. A "
    "square crossed twice counts twice.",
    "Example: on the {} table the corner reached is {}, with {} and {} squares crossed.",
    "To check: in the Tamatsuki simulation, set the table's size with the arrow keys (→ ← ↑ ↓) "
    "and press Return. The ball beeps at every bounce and stops in a corner.",
    "prediction",
    "result",
    "Record",
    "Write your predictions and results for the tables you tried. Use the empty rows for tables "
    "of your own.",
    "The record, continued.",
    "corner predicted",
    "Find the pattern",
    "Mark the corner each table reaches in its box on the map.",
    "Write the pattern you found in words.",
    "Think about it",
    "Compare the {} table with the {} table. What is the same, and what is different?",
    "Some tables are too large to draw. Which corner will the ball reach, and how many bounces "
    "will it make? Predict, and say why.",
    "table",
    "why",

    "For the teacher: do not hand out",
    "Answers",
    "The ball's path, its bounces in order, and the corner it reaches (◎).",
    "Answers: the corner reached",
    "The corner the ball reaches on every table from 1 × 1 to 9 × 9.",
    "Results",
    "g is the greatest common divisor of the width and the height. Whether width ÷ g and "
    "height ÷ g are odd or even decides the corner.",
    "width ÷ g",
    "height ÷ g",
    "Teacher's notes: the pattern and why it holds",
    "Going further",
    "Tamatsuki lesson pack (teacher)",
    "Tamatsuki worksheets",

    R"(usage: tamatsuki-table [--lang ja|en] [--csv] [--size WxH ...]
                       [--pdf FILE] [--pupil-pdf FILE] [--svg DIR]

Runs the billiard simulation on every table from 1 x 1 to 9 x 9 squares and
prints, for each: the greatest common divisor and least common multiple of its
sides, the corner the ball reaches, its bounces (off each wall) and the
squares its path crosses.

  --size WxH       the bounce points of that table, in squares from the
                   bottom-left corner, across then up (sides 1 to 20; beyond 9
                   the figures come from a model of the same stepping rules).
                   With --pdf or --pupil-pdf it picks the tables on the
                   worksheets; give it as often as you like.
  --pdf FILE       the teacher's pack on A4: the pupils' pages, the answers,
                   the answer map, the results, the pattern and why it holds,
                   and a page for going further.
  --pupil-pdf FILE the pupils' pages alone: worksheets, the record, the map to
                   find the pattern, and questions to think about. No answers.
  --svg DIR        each table's answer picture as an SVG file, for slides,
                   into a folder that must exist.
  --csv            for spreadsheets, with these columns:
                     width, height  the table's squares across and up
                     steps          the program's moves of 3 units
                     corner         the corner reached (top right, top left,
                                    bottom right)
                     top, right, bottom, left  bounces off each wall
                     beeps          beeps while the ball moves (two at the
                                    right wall; not the two at the corner)
                     squares        the squares the path crosses
                     gcd, lcm       greatest common divisor, least common
                                    multiple of the sides
                     bounces        the bounces, corners not counted
  --lang ja        Japanese, the default.
  --help           this text, and nothing else is done.

--pdf, --pupil-pdf and --svg are given once each, each naming a file of its
own; --csv goes with none of them.

The pattern: let g be the greatest common divisor of the width W and the
height H, a = W/g and b = H/g. The ball bounces a + b - 2 times and stops on
the top wall when a is odd, on the right wall when b is odd. Its path crosses
lcm(W, H) squares. A square table goes straight to its top right corner.
)",
    "unknown argument '{}'; see --help.",
    "{} needs a value; see --help.",
    "the file name after {} is empty.",
    "{} is given twice; give it once.",
    "{} and {} name the same file, {}; give each its own.",
    "--csv prints the table alone; it cannot go with --pdf, --pupil-pdf or --svg.",
    "--size takes WxH with W and H from 1 to 20, as in --size 3x2.",
    "--lang takes ja or en.",
    "cannot write {}: {}.",
    "cannot write the output: {}.",
    "the font of the lesson pack, IPAex Gothic (IPAexGothic), is missing: install Debian's "
    "fonts-ipaexfont-gothic package (apt-get install fonts-ipaexfont-gothic).",
};

}  // namespace

// The tables last as long as the program, so the reference can be kept. A value other than
// Japanese gives English.
const Words& WordsFor(Language language) {
    return language == Language::Japanese ? kJapanese : kEnglish;
}

// The English names are also the values that both help texts list for the corner column of --csv,
// so rewording one means editing the help in both languages.
std::string CornerName(Corner corner, Language language) {
    const bool ja = language == Language::Japanese;
    switch (corner) {
        case Corner::TopRight:
            return ja ? "右上" : "top right";
        case Corner::TopLeft:
            return ja ? "左上" : "top left";
        case Corner::BottomRight:
            return ja ? "右下" : "bottom right";
        // The start corner. By the rule in the help the ball does not end here: that would take an
        // even a and an even b, but W and H have been divided by their greatest common divisor, so
        // at most one of the two is even. A 4 × 2 table gives a = 2 and b = 1, bottom right.
        default:
            return ja ? "左下" : "bottom left";
    }
}

// Builds on the same short words as the tables' headings, so a wall is called alike in both
// places.
std::string WallName(Wall wall, Language language) {
    const Words& w = WordsFor(language);
    const char* name = wall == Wall::Top      ? w.top
                       : wall == Wall::Right  ? w.right
                       : wall == Wall::Bottom ? w.bottom
                                              : w.left;
    // The Japanese suffix joins directly, while the English one brings its own space: "top"
    // becomes "top wall".
    return language == Language::Japanese ? std::string(name) + "のかべ"
                                          : std::string(name) + " wall";
}

// Only exactly one takes the singular in English, so a straight run reads "0 bounces". Japanese
// needs no plural and uses one counter for all numbers.
std::string BounceCount(std::size_t bounces, Language language) {
    if (language == Language::Japanese) return std::to_string(bounces) + " 回";
    return std::to_string(bounces) + (bounces == 1 ? " bounce" : " bounces");
}

// Width comes first, as in --size, but with spaces and the multiplication sign: this is text for
// reading, "3 × 2", not the 3x2 that the option takes.
std::string SizeName(long width, long height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

namespace {

// The operating system's refusals in the pack's language; the rare rest by number.
struct ErrorWords {
    // An errno value, matched by its symbolic name because the numbers differ between systems.
    int error;
    const char* japanese;
    const char* english;
};
// The causes are worded for writing a file: ENOENT speaks of a folder, since a missing file would
// simply be created. Each phrase goes without a full stop, because the patterns it is put into end
// with their own. Codes that call for the same action from the user, such as EACCES and EPERM,
// share their words.
constexpr ErrorWords kErrorWords[] = {
    {ENOSPC, "ディスクに空きがありません", "no space is left on the device"},
    {EDQUOT, "使ってよい容量を超えます", "the disk quota is used up"},
    {EACCES, "書き込む権限がありません", "permission denied"},
    {EPERM, "書き込む権限がありません", "permission denied"},
    {EISDIR, "フォルダです", "it is a folder"},
    {ENOENT, "そのフォルダはありません", "no such folder"},
    {ENOTDIR, "途中の名前がフォルダではありません", "a part of the path is not a folder"},
    {ENAMETOOLONG, "そのファイル名は長すぎます", "the file name is too long"},
    {EFBIG, "ファイルが大きすぎます", "the file would be too large"},
    {EROFS, "読み取り専用です", "the file system is read-only"},
    {ELOOP, "シンボリックリンクが多すぎます", "too many symbolic links"},
    {EMFILE, "開いているファイルが多すぎます", "too many files are open"},
    {ENFILE, "開いているファイルが多すぎます", "too many files are open"},
    {ETXTBSY, "ほかのプログラムが使っています", "another program is using it"},
    {EBUSY, "ほかのプログラムが使っています", "another program is using it"},
    {EIO, "ディスクの読み書きに失敗しました", "the disk could not be read or written"},
    {EXDEV, "別のディスクにまたがっています", "it lies on another disk"},
    {EINVAL, "その名前のファイルは作れません", "no file can have that name"},
};

}  // namespace

// Searches the table from the top and takes the first match; with so few entries, and only on a
// failure, a linear search is enough.
std::string ErrorCause(int error, Language language) {
    const bool ja = language == Language::Japanese;
    for (const ErrorWords& words : kErrorWords)
        if (words.error == error) return ja ? words.japanese : words.english;
    // A code not in the table still gives the user something to look up: 99, if unlisted, reads
    // "system error 99".
    return ja ? "システムのエラー（番号 " + std::to_string(error) + "）"
              : "system error " + std::to_string(error);
}

// The values follow the pattern's order, file first and cause second, giving for instance "cannot
// write a.pdf: permission denied." The error number is passed in rather than read from errno here,
// so the caller has to save it before another call can overwrite it.
std::string WriteFailure(const std::string& file, int error, Language language) {
    return Format(WordsFor(language).cannotWrite, {ShownText(file), ErrorCause(error, language)});
}

// Fills each {} with the next value. Too few values leave the later marks standing as they are, so
// "{} and {}" with only "A" gives "A and {}"; surplus values are ignored. There is no way to
// escape a mark, so a pattern cannot show a literal {} while values remain.
std::string Format(const char* pattern, std::initializer_list<std::string> values) {
    std::string out;
    auto value = values.begin();
    // Going byte by byte does not harm the Japanese text: in UTF-8 the bytes of a longer character
    // are all 0x80 or above and cannot be mistaken for a brace.
    for (const char* p = pattern; *p; ++p) {
        // Looking one byte ahead stays within the string, because p[0] is not the terminator here;
        // a lone { at the end meets the terminating zero and is copied as it stands.
        if (p[0] == '{' && p[1] == '}' && value != values.end()) {
            // The value goes straight to the output and is not scanned again, so a file name that
            // itself contains {} does not use up the value meant for the next mark.
            out += *value++;
            // Steps over the opening brace; the loop's own increment then passes the closing one.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace lesson

/*
 * Holds every command-line text twice, as one constant record for each language, and hands out the
 * record asked for. Callers pick a field and, where it has {} marks, pass it through Format with
 * the values in order, as WriteFailure does with cannotWrite. The two records therefore have to
 * agree in more than meaning: the same field needs the same number of marks, standing for the same
 * values in the same order, because Format knows nothing of which value is which.
 */
#include "Messages.h"

namespace lesson {
namespace {

// The fields are named in the order struct Messages declares them, which C++ demands of such
// initializers; a new message goes into the struct and both records at the same place. In sameFile
// the two flags come before the file, so a rewording must keep that order even where Japanese
// grammar would allow another. The help is a raw string: its line breaks and spaces are printed as
// typed, and a closing parenthesis followed at once by a double quote would end it early.
constexpr Messages kJapanese{
    .help = R"(使い方: tamatsuki-table [--lang ja|en] [--csv] [--size 横xたて ...]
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
    .unknownArgument = "知らない引数 '{}' です。--help を見てください。",
    .missingValue = "{} には値が要ります。--help を見てください。",
    .emptyPath = "{} のファイル名が空です。",
    .flagTwice = "{} が 2 回あります。1 回だけ指定してください。",
    .sameFile = "{} と {} に同じファイル {} が指定されています。別々のファイルにしてください。",
    .csvWithFiles =
        "--csv は表を書き出すだけなので、--pdf、--pupil-pdf、--svg と一緒には使えません。",
    .badSize = "--size は 横xたて で、横もたても 1 から 20 までです (例: --size 3x2)。",
    .badLanguage = "--lang は ja か en です。",
    .cannotWrite = "{} を書き込めません: {}。",
    .cannotWriteOutput = "出力を書き込めません: {}。",
    .fontMissing =
        "プリントの書体 IPAex ゴシック (IPAexGothic) がありません。Debian の "
        "fonts-ipaexfont-gothic "
        "パッケージを入れてください (apt-get install fonts-ipaexfont-gothic)。",
};

// The help repeats facts that are set elsewhere, and nothing but care keeps them in step: the side
// limits here and in badSize, the column names and their order in WriteCsv, the corner names in
// CornerName, and the pattern in ByTheRule. The pattern can be checked by hand: for 6 x 4, g is 2,
// a is 3 and b is 2, so the ball bounces 3 times, stops on the top wall but not the right one, and
// crosses 12 squares.
constexpr Messages kEnglish{
    .help = R"(usage: tamatsuki-table [--lang ja|en] [--csv] [--size WxH ...]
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
    .unknownArgument = "unknown argument '{}'; see --help.",
    .missingValue = "{} needs a value; see --help.",
    .emptyPath = "the file name after {} is empty.",
    .flagTwice = "{} is given twice; give it once.",
    .sameFile = "{} and {} name the same file, {}; give each its own.",
    .csvWithFiles = "--csv prints the table alone; it cannot go with --pdf, --pupil-pdf or --svg.",
    .badSize = "--size takes WxH with W and H from 1 to 20, as in --size 3x2.",
    .badLanguage = "--lang takes ja or en.",
    .cannotWrite = "cannot write {}: {}.",
    .cannotWriteOutput = "cannot write the output: {}.",
    .fontMissing =
        "the font of the lesson pack, IPAex Gothic (IPAexGothic), is missing: install Debian's "
        "fonts-ipaexfont-gothic package (apt-get install fonts-ipaexfont-gothic).",
};

}  // namespace

// Returns a reference to a constant that lives as long as the program, so a caller may keep it and
// nothing is copied. The test is for Japanese alone, which means a language added to the enum
// would get the English texts until it has a record and a case here.
const Messages& MessagesFor(Language language) {
    return language == Language::Japanese ? kJapanese : kEnglish;
}

}  // namespace lesson

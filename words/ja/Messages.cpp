/*
 * Supplies the Japanese help and error messages of the tamatsuki-table command. The help states
 * the rules for combining options, and several errors repeat them when they are broken: a file
 * option given twice, two options naming one file, or --csv beside a file option. Write failures
 * are built in two parts, a frame such as cannotWrite and a phrase from causes that fills its last
 * slot.
 */
#include "words/Tables.h"

namespace words::ja {

// The help is a raw string, so its line breaks and spaces are printed as typed, and the first
// closing parenthesis followed by a double quote would end it. Its eight {} slots run in reading
// order: four for the range of the table, three for the limits of --size, one for the number of
// tables. The beeps column leaves out the two at the corner: on 3 × 2 the ball meets top, right
// and bottom, giving 1 + 2 + 1 = 4. The phrases in causes have no final 。 because the frames add
// it; other also takes the system's text and number.
constexpr Messages kMessages{
    .help = R"(使い方: tamatsuki-table [--lang ja|en] [--csv] [--size 横xたて ...]
                      [--pdf ファイル] [--pupil-pdf ファイル] [--svg フォルダ]

{} × {} から {} × {} までのすべての台で、玉突きシミュレーションと同じきまりで玉を
進め、台ごとに 最大公約数、最小公倍数、着いた角、はね返り回数 (上・右・下・左のかべごと)、
通ったます目 を表にします。

  --size 横xたて      その台のはね返った所を、左下の角から数えたます目で示します
                     ({} から {} まで。{} より大きい台は、プログラムでは動かせませんが、
                     同じきまりで計算します)。
                     --pdf や --pupil-pdf と一緒に使うと、ワークシートに載せる台を
                     選べます (1 つの台に 1 回、{} こまで)。
  --pdf ファイル      教師用の授業プリント: 学習指導案 (3 時間) と板書計画、授業の準備と
                     黒板用の地図、児童用のページ、答え、答えの地図、結果の表、
                     きまりとそのわけ、発展のページ (A4)。
  --pupil-pdf ファイル 児童用のページだけ: 3 時間分のワークシート、記録表、考えるページ。
                     答えは入っていません。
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
    .badLanguage = "--lang は ja か en です。",
    .cannotWrite = "{} を書き込めません: {}。",
    .cannotWriteOutput = "出力を書き込めません: {}。",
    .fontMissing =
        "プリントの書体 IPAex ゴシック (IPAexGothic) がありません。Debian の "
        "fonts-ipaexfont-gothic "
        "パッケージを入れてください (apt-get install fonts-ipaexfont-gothic)。",
    .badSourceDate =
        "SOURCE_DATE_EPOCH は 1970 年 1 月 1 日からの秒数 (数字だけ) で、9999 "
        "年の終わりまでにしてください。",
    .causes =
        {
            .noSpace = "ディスクに空きがありません",
            .quotaUsed = "使ってよい容量を超えます",
            .permission = "書き込む権限がありません",
            .isFolder = "フォルダです",
            .noFolder = "そのフォルダはありません",
            .notFolder = "途中の名前がフォルダではありません",
            .nameTooLong = "そのファイル名は長すぎます",
            .tooLarge = "ファイルが大きすぎます",
            .readOnly = "読み取り専用です",
            .tooManyLinks = "シンボリックリンクが多すぎます",
            .tooManyOpen = "開いているファイルが多すぎます",
            .inUse = "ほかのプログラムが使っています",
            .diskFailed = "ディスクの読み書きに失敗しました",
            .otherDisk = "別のディスクにまたがっています",
            .badName = "その名前のファイルは作れません",
            .readerGone = "出力を読むプログラムが先に終わりました",
            .linkLeadsNowhere = "リンクの先にファイルがありません",
            .outputClosed = "出力が閉じられています",
            .noMemory = "メモリーが足りません",
            .other = "システムのエラーです（「{}」、番号 {}）",
        },
};

}  // namespace words::ja

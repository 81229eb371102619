#include "Texts.h"

#include "console/Cp932.h"

namespace simulation {

using console::ToCp932;

// The bars of the rules are U+2015 and the dashes inside words U+FF0D, which
// code page 932 holds as 0x815C and 0x817C.
Texts::Texts()
    : speedKey(ToCp932("速さ")),
      blankKey("    "),
      gridKey(ToCp932("方眼")),
      endKey(ToCp932("終了")),
      trailKey(ToCp932("軌跡")),
      rule(ToCp932("―――――――――――――――――")),
      title(ToCp932("　　  玉突きシミュレ－ション 　 　")),
      credit("By N.Kirove & D.Umbal"),
      instruction1(ToCp932("↑→キ－を使って、")),
      instruction2(ToCp932("長方形の大きさを変えましょう。")),
      instruction3(ToCp932("大きさが決まったら、")),
      instruction4(ToCp932("リタ－ンキ－を押して下さい。")),
      interrupt1(ToCp932("中断する時は、")),
      interrupt2(ToCp932("ＰＦ１０を押してください。")),
      widthLabel(ToCp932("横の長さ")),
      heightLabel(ToCp932("縦の長さ")),
      speedLine(ToCp932("速さ　　　　（PF7で変更）")),
      gridLine(ToCp932("方眼　　　　（PF8で変更）")),
      trailLine(ToCp932("軌跡　　　　（PF9で変更）")),
      fast(ToCp932("速い")),
      slow(ToCp932("遅い")),
      present(ToCp932("あり")),
      none(ToCp932("なし")),
      startTimeHeading(ToCp932("開始時刻")),
      endTimeHeading(ToCp932("終了時刻")),
      prompt(ToCp932("終了しますか。（Ｙ＝１，Ｎ＝９）")),
      yes("1"),
      no("9") {}

}  // namespace simulation

#include "words/ScreenTexts.h"

namespace words::ja {

// The bars of the rules are U+2015 and the dashes inside words U+FF0D, which
// code page 932 holds as 0x815C and 0x817C.
constexpr ScreenTexts kScreenTexts{
    .speedKey = "速さ",
    .blankKey = "    ",
    .gridKey = "方眼",
    .endKey = "終了",
    .trailKey = "軌跡",
    .rule = "―――――――――――――――――",
    .title = "　　  玉突きシミュレ－ション 　 　",
    .credit = "By N.Kirove & D.Umbal",
    .instruction1 = "↑→キ－を使って、",
    .instruction2 = "長方形の大きさを変えましょう。",
    .instruction3 = "大きさが決まったら、",
    .instruction4 = "リタ－ンキ－を押して下さい。",
    .interrupt1 = "中断する時は、",
    .interrupt2 = "ＰＦ１０を押してください。",
    .widthLabel = "横の長さ",
    .heightLabel = "縦の長さ",
    .speedLine = "速さ　　　　（PF7で変更）",
    .gridLine = "方眼　　　　（PF8で変更）",
    .trailLine = "軌跡　　　　（PF9で変更）",
    .fast = "速い",
    .slow = "遅い",
    .present = "あり",
    .none = "なし",
    .startTimeHeading = "開始時刻",
    .endTimeHeading = "終了時刻",
    .prompt = "終了しますか。（Ｙ＝１，Ｎ＝９）",
    .yes = "1",
    .no = "9",
};

}  // namespace words::ja

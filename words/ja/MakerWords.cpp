/*
 * Gives the Japanese replies for making a worksheet: faults in the sizes typed in, the page count
 * on success, and a failure to load.
 */
#include "words/Tables.h"

namespace words::ja {

// The size example 3x2 puts the width first, the same order as in the tamatsuki-table help. The
// two load failures differ in the remedy: notLoaded asks for a page reload, notLoadedOffline for a
// network connection, and both then ask the user to press 「作る」 again.
constexpr MakerWords kMakerWords{
    .notASize = "「{}」は台の大きさではありません。3x2 のように、横 x たて で書いてください。",
    .outOfRange = "{} の台は作れません。横もたても {} から {} までです。",
    .twice = "{} が 2 回書かれています。1 つの台は 1 回だけ書いてください。",
    .tooMany = "1 つのプリントに入る台は {} こまでです。",
    .tooLong =
        "書かれたものが長すぎて、プリントを作れませんでした。台の大きさだけを書いてください。",
    .made = "{} ページを作りました。「印刷」で印刷できます。",
    .notLoaded =
        "プリントを作るプログラムを読みこめませんでした。ページを読みこみ直して、もう一度「作る」を"
        "おしてください。",
    .notLoadedOffline =
        "プリントを作るプログラムを読みこめませんでした。ネットワークにつないで、もう一度「作る」を"
        "おしてください。",
};

}  // namespace words::ja

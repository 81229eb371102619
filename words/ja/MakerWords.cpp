#include "words/Tables.h"

namespace words::ja {

constexpr MakerWords kMakerWords{
    .notASize = "「{}」は台の大きさではありません。3x2 のように、横 x たて で書いてください。",
    .outOfRange = "{} の台は作れません。横もたても {} から {} までです。",
    .twice = "{} が 2 回書かれています。1 つの台は 1 回だけ書いてください。",
    .tooMany = "1 つのプリントに入る台は {} こまでです。",
};

}  // namespace words::ja

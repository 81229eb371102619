#include "words/NarrationWords.h"

namespace words::ja {

constexpr NarrationWords kNarrationWords{
    .limit = "{}は {} から {} までです。",
    .sizing = "矢印キーで大きさを変えて、リターンキーで玉を動かします。",
    .running = "玉が動いています。",
    .prompt = "終了しますか。1 で終わり、9 でもう一度です。",
    .size = "{} {}、{} {}。",
    .settings = "{} {}、{} {}、{} {}。",
    .lastOutcome = "前の結果: {}",
};

}  // namespace words::ja

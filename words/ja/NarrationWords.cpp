/*
 * Gives the Japanese sentences that tell in words what the simulation is doing: its keys,
 * settings, limits, bounces so far and last result.
 */
#include "words/NarrationWords.h"

namespace words::ja {

// size and settings take label and value pairs, two and three of them. The slot in soFar needs its
// counter included, as in 3 回, since the verb follows directly. The answers 1 and 9 in prompt are
// the same as yes and no in the Japanese screen texts, so they must change together.
constexpr NarrationWords kNarrationWords{
    .welcome =
        "玉突きシミュレーションです。矢印キーで大きさを変えて、リターンキーで玉を動かします"
        "（F10 で中断）。",
    .stopped = "玉を止めました。",
    .wallMet = "{}。",
    .limit = "{}は {} から {} までです。",
    .sizing = "矢印キーで大きさを変えて、リターンキーで玉を動かします。",
    .running = "玉が動いています。",
    .prompt = "終了しますか。1 で終わり、9 でもう一度です。",
    .size = "{} {}、{} {}。",
    .settings = "{} {}、{} {}、{} {}。",
    .lastOutcome = "前の結果: {}",
    .settingChanged = "{}を{}にしました。",
    .notYet = "まだ玉は動いていません。",
    .noBounceYet = "玉はまだはね返っていません。",
    .soFar = "ここまでに {}はね返りました（{}）。",
};

}  // namespace words::ja

/*
 * Gives the Japanese words for describing a ball's path: corners, walls, counts, and the sentences
 * that join them.
 */
#include "words/Tables.h"

namespace words::ja {

// Japanese nouns do not change with number, so the singular and plural members hold equal text.
// The bounce slot in outcome has no counter after it, so it needs the finished phrase: 3 × 2 reads
// 左上, 3 回, 6. twoSentences adds no space because 。 already closes the first sentence.
constexpr FigureWords kFigureWords{
    .code = "ja",
    .topRight = "右上",
    .topLeft = "左上",
    .bottomRight = "右下",
    .bottomLeft = "左下",
    .top = "上",
    .right = "右",
    .bottom = "下",
    .left = "左",
    .wall = "{}のかべ",
    .oneBounce = "{} 回",
    .bounces = "{} 回",
    .oneBounceFigure = "{}",
    .bouncesFigure = "{}",
    .oneTable = "{} 台",
    .tables = "{} 台",
    .oneSquare = "{}",
    .squares = "{}",
    .outcome = "{}の角に着きました。はね返り {}、通ったます目 {} こ。",
    .path = "はね返ったかべは、{}（{}）。",
    .listSeparator = "、",
    .twoSentences = "{}{}",
};

}  // namespace words::ja

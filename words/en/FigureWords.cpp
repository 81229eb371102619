/*
 * Holds the English figure words, from single labels to the sentences that take finished phrases
 * as values.
 */
#include "words/Tables.h"

namespace words::en {

// Counts go into outcome as whole phrases, so "3 bounces" and "12 squares" give "3 bounces, and 12
// squares crossed."
constexpr FigureWords kFigureWords{
    .code = "en",
    .topRight = "top right",
    .topLeft = "top left",
    .bottomRight = "bottom right",
    .bottomLeft = "bottom left",
    .top = "top",
    .right = "right",
    .bottom = "bottom",
    .left = "left",
    .wall = "{} wall",
    .oneBounce = "{} bounce",
    .bounces = "{} bounces",
    .oneBounceFigure = "{} bounce",
    .bouncesFigure = "{} bounces",
    .oneTable = "{} table",
    .tables = "{} tables",
    .oneSquare = "{} square",
    .squares = "{} squares",
    .outcome = "The ball reached the {} corner: {}, and {} crossed.",
    .path = "Walls bounced off: {} ({}).",
    .listSeparator = ", ",
    .twoSentences = "{} {}",
};

}  // namespace words::en

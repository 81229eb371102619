/*
 * Holds the English replies about typed table sizes, with the page's Japanese button names left as
 * they are.
 */
#include "words/Tables.h"

namespace words::en {

// The page constants tool prints made with its {} still in place, so the script receives the
// pattern, not a number.
constexpr MakerWords kMakerWords{
    .notASize = "\"{}\" is no table size: write width x height, as in 3x2.",
    .outOfRange = "There is no {} table: the width and the height go from {} to {}.",
    .twice = "{} is written twice: write each table once.",
    .tooMany = "A pack holds at most {} tables.",
    .tooLong = "What was typed is too long to make a pack of: write only the tables' sizes.",
    .made = "{} pages made. 印刷 prints them.",
    .notLoaded =
        "The program that makes the packs could not be loaded: reload the page and press 作る "
        "again.",
    .notLoadedOffline =
        "The program that makes the packs could not be loaded: connect to the network and press "
        "作る again.",
};

}  // namespace words::en

#include "words/Tables.h"

namespace words::en {

constexpr MakerWords kMakerWords{
    .notASize = "\"{}\" is no table size: write width x height, as in 3x2.",
    .outOfRange = "There is no {} table: the width and the height go from {} to {}.",
    .twice = "{} is written twice: write each table once.",
    .tooMany = "A pack holds at most {} tables.",
};

}  // namespace words::en

// Tables as a teacher writes them: "3x2", or a list of them for a pack.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FigureNames.h"

namespace lesson {

// "3x2" (x or X), each side a whole number of one or two digits within the
// sides the lesson takes; false for anything else.
bool ParseSize(std::string_view text, int& width, int& height);

inline constexpr std::size_t kMostTables = 81;

// The tables of a pack as typed into the page: sizes apart by spaces,
// commas or new lines, written with x, X or ×, in half- or full-width
// figures (３ｘ２). Either the sizes, in order, or the one sentence that says
// what is wrong: a word that is no size, a side out of range, a table named
// twice, more tables than a pack takes.
struct TypedTables {
    std::vector<std::pair<int, int>> sizes;
    std::string error;  // empty where the sizes are good
};
TypedTables ReadTypedTables(std::string_view typed, Language language);

}  // namespace lesson

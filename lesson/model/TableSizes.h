// Tables as a teacher writes them: "3x2", or a list of them for a pack.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FigureNames.h"

namespace lesson {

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

// The same for the command line's --size values, read together: each value
// must name at least one table.
TypedTables ReadTypedTables(std::span<const std::string_view> entries, bool eachHoldsOne,
                            Language language);

}  // namespace lesson

// Where a Japanese line of the packs may break: '|' between phrases.
#pragma once

#include <cstddef>
#include <string>

namespace lesson::document {

// Marks a Japanese text with '|' between its phrases, as BudouX finds them,
// but never inside one of the packs' own words, nor at the spaces around its
// letters and figures (kept as no-break spaces, a break moved past them).
// A text already marked, or with no Japanese in it, is left as it is.
std::string Clauses(const std::string& text);

}  // namespace lesson::document

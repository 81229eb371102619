// Where a Japanese sentence may break between its phrases (文節), as BudouX's
// model scores each gap between two characters.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lesson::document {

// The byte offsets in the UTF-8 text at which a new phrase starts.
std::vector<std::size_t> PhraseStarts(std::string_view text);

}  // namespace lesson::document

// Where a Japanese line of the packs may break: '|' between phrases.
#pragma once

#include <cstddef>
#include <string>

#include "lesson/model/FigureNames.h"

namespace lesson::document {

// The bytes of a UTF-8 character, from its first.
inline std::size_t CharacterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// Marks a Japanese paragraph with '|' to break after its commas, stops and
// closing brackets, not inside its words nor at the spaces around its
// letters and figures; a text already marked is left as it is.
std::string Clauses(const std::string& text);
// Clauses in Japanese; another language's text as it is, broken at its spaces.
std::string ClausesIn(const std::string& text, Language language);

}  // namespace lesson::document

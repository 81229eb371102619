// A text from outside (an argument, a file name) as it may be shown on a
// terminal: control characters and bytes that are no UTF-8 as \xNN, and the
// format characters that reorder or hide text (U+202E, U+200B, U+FEFF,
// U+2028, ...) as \uNNNN, so that nothing typed can move the cursor, forge a
// line, change the terminal's state or make a name read as another.
#pragma once

#include <string>
#include <string_view>

namespace lesson {

std::string ShownText(const std::string& text);

// The start of such a text, shown so, where a whole paste would drown the
// sentence that quotes it: at most `characters` of it, then an ellipsis.
std::string ShownExcerpt(std::string_view text, std::size_t characters = 20);

}  // namespace lesson

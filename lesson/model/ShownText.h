// A text from outside (an argument, a file name) as it may be shown on a
// terminal: control characters and bytes that are no UTF-8 as \xNN, and the
// format characters that reorder or hide text (U+202E, U+200B, U+FEFF,
// U+2028, ...) as \uNNNN, so that nothing typed can move the cursor, forge a
// line, change the terminal's state or make a name read as another.
#pragma once

#include <string>

namespace lesson {

std::string ShownText(const std::string& text);

}  // namespace lesson

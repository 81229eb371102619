// A text from outside (an argument, a file name) as it may be shown on a
// terminal: control characters and bytes that are no UTF-8 as \xNN, so that
// nothing typed can move the cursor, forge a line or change the terminal's state.
#pragma once

#include <string>

namespace lesson {

std::string ShownText(const std::string& text);

}  // namespace lesson

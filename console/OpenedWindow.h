// What opening a desktop window gives back, whichever backend opened it.
#pragma once

#include <memory>
#include <string>

namespace console {

template <typename WindowConsole>
struct OpenedWindow {
    std::unique_ptr<WindowConsole> console;  // null when no window could be opened
    std::string error;                       // one sentence, when console is null
    std::string warning;                     // e.g. no audio device; the program runs on
};

}  // namespace console

// What opening a desktop window gives back, whichever backend opened it.
#pragma once

#include <memory>
#include <string>

namespace console {

template <typename Backend>
struct OpenedWindow {
    std::unique_ptr<Backend> console;  // null when no window could be opened
    std::string error;                 // one sentence, when console is null
};

}  // namespace console

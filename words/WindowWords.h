// What the desktop window says in its title bar: the program's name, and on
// Windows what the title adds while there is no sound. Japanese alone, as
// the screen is.
#pragma once

#include "Sentence.h"

namespace words {

struct WindowWords {
    Text caption;
    Sentence<1> withoutSound;  // {} the caption
};

namespace ja {
extern const WindowWords kWindowWords;
}

}  // namespace words

// Alone in its file, so that a test's probe can link an Enter of its own.
#include "Console.h"

namespace console {

void Console::Enter(Operation) {
    TrapCheckpoint();
}

}  // namespace console

#include "OperationProbe.h"

#include <utility>
#include <vector>

namespace console {

namespace {

struct Watched {
    const Console* console;
    std::function<void(Operation)> watcher;
};

// A test watches one console or two at a time: a list is quicker than a map.
std::vector<Watched>& Watches() {
    static std::vector<Watched> watches;
    return watches;
}

}  // namespace

OperationWatch::OperationWatch(const Console& console, std::function<void(Operation)> watcher)
    : console_(console) {
    std::erase_if(Watches(), [&](const Watched& w) { return w.console == &console; });
    Watches().push_back({&console, std::move(watcher)});
}

OperationWatch::~OperationWatch() {
    std::erase_if(Watches(), [&](const Watched& w) { return w.console == &console_; });
}

void Console::Enter(Operation op) {
    for (const Watched& w : Watches())
        if (w.console == this) {
            w.watcher(op);
            break;
        }
    TrapCheckpoint();
}

}  // namespace console

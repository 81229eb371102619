// Watches a console's operations, for tests and benchmarks. Linked in the
// place of OperationEntry.cpp (the programs link that one and carry none of
// this), its Console::Enter tells a console's watcher of each operation before
// the operation's checkpoint.
#pragma once

#include <functional>

#include "console/Console.h"

namespace console {

// While it lives, the watcher hears of each operation the console enters. One
// watch a console at a time; a watcher neither starts nor ends a watch.
class OperationWatch {
  public:
    OperationWatch(const Console& console, std::function<void(Operation)> watcher);
    ~OperationWatch();
    OperationWatch(const OperationWatch&) = delete;
    OperationWatch& operator=(const OperationWatch&) = delete;

  private:
    const Console& console_;
};

}  // namespace console

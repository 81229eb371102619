// How often a live console has presented: the tests and the benchmarks wait
// on it. No program uses it.
#pragma once

#include "console/LiveConsole.h"

namespace console {

class LiveProbe {
  public:
    static int FramesPresented(const LiveConsole& console) { return console.framesPresented_; }
};

}  // namespace console

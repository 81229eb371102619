// Which phase of a pass the program is in, for the tests and the benchmarks
// that watch it run. No program uses it.
#pragma once

#include "simulation/Simulation.h"

namespace simulation {

class SimulationProbe {
  public:
    static Simulation::Phase CurrentPhase(const Simulation& simulation) {
        return simulation.phase_;
    }
};

}  // namespace simulation

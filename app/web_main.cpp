// Tamatsuki in a web page: the web console hands control to the simulation,
// and tells a screen reader what the simulation's screen means.
#include <memory>

#include "console/backends/WebConsole.h"
#include "narration/SimulationNarrator.h"
#include "simulation/Simulation.h"

int main() {
    auto con = std::make_unique<console::WebConsole>();
    con->SetNarrator(std::make_unique<narration::SimulationNarrator>());
    return con->Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
}

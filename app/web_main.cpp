// Tamatsuki in a web page: the web console hands control to the simulation.
#include <memory>

#include "console/backends/WebConsole.h"
#include "simulation/Simulation.h"

int main() {
    auto con = std::make_unique<console::WebConsole>();
    return con->Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
}

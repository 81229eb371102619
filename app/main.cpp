// Tamatsuki: opens the window console and hands control to the simulation.
#include <cstdio>

#include "console/backends/WindowConsole.h"
#include "simulation/Simulation.h"

int main() {
    auto opened = console::WindowConsole::Open("玉突きシミュレーション");
    if (!opened.console) {
        std::fprintf(stderr, "tamatsuki: %s\n", opened.error.c_str());
        return 1;
    }
    if (!opened.warning.empty()) std::fprintf(stderr, "tamatsuki: %s\n", opened.warning.c_str());
    return opened.console->Run([](console::Console& con) {
        simulation::Simulation simulation(con);
        simulation.Entry();
    });
}

// Tamatsuki: opens the window console and hands control to the simulation.
#include <cstdio>
#include <memory>
#include <string>

#include "console/backends/SdlConsole.h"
#include "narration/SimulationNarrator.h"
#include "simulation/Simulation.h"
#include "words/WindowWords.h"

int main() {
    auto opened = console::SdlConsole::Open(words::ja::kWindowWords.caption);
    if (!opened.console) {
        std::fprintf(stderr, "tamatsuki: %s\n", opened.error.c_str());
        return 1;
    }
    // A screen reader, when the desktop has one on, hears what the narrator says.
    opened.console->SetNarrator(std::make_unique<narration::SimulationNarrator>());
    opened.console->OnWarning([](const std::string& warning) {
        std::fprintf(stderr, "tamatsuki: %s\n", warning.c_str());
    });
    return opened.console->Run([](console::Console& con) {
        simulation::Simulation simulation(con);
        simulation.Entry();
    });
}

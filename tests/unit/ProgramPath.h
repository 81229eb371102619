// A table's path as the real program runs it on the headless console: the
// disks of its ball run and the beeps while the ball moves, in the lesson's
// terms, to hold the lesson's model against the program.
#pragma once

#include "console/backends/HeadlessConsole.h"
#include "lesson/model/TablePath.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationProbe.h"

namespace testing_support {

inline lesson::TablePath ProgramPath(int width, int height) {
    using console::HeadlessConsole;
    HeadlessConsole con;
    simulation::Simulation sim(con);
    for (int i = 1; i < width; ++i) con.WhenIdle(console::Input::Key(console::keys::kRight));
    for (int i = 1; i < height; ++i) con.WhenIdle(console::Input::Key(console::keys::kUp));
    con.WhenIdle(console::Input::Key(console::keys::kReturn));
    lesson::TablePath path{width, height, {}, 0};
    const auto& s = sim.State();
    con.SetObserver([&](console::Operation op) {
        if (op == console::Operation::Circle && simulation::SimulationProbe::CurrentPhase(sim) ==
                                                    simulation::Simulation::Phase::BallRun)
            path.positions.push_back({static_cast<int>(s.X - s.SX), static_cast<int>(s.SY - s.Y),
                                      static_cast<int>(s.JYOU)});
    });
    con.Run([&](console::Console&) { sim.Entry(); });
    path.beeps = static_cast<int>(con.BeepTurns().size()) - 2;  // less the two at the corner
    return path;
}

}  // namespace testing_support

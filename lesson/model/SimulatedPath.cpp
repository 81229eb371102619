// The paths read off the real program.
#include "TableOutcome.h"
#include "TablePath.h"
#include "console/backends/HeadlessConsole.h"
#include "simulation/Simulation.h"

namespace lesson {

TablePath SimulatedPath(int width, int height) {
    using console::HeadlessConsole;
    // The console comes first because the simulation is built on it.
    HeadlessConsole con;
    simulation::Simulation sim(con);
    // One key fewer than the side, so a side of 1 sends none: 3 × 2 queues two rights, one up and
    // then Return. The keys and the observer must be in place before Run starts.
    for (int i = 1; i < width; ++i) con.WhenIdle(console::Input::Key(console::keys::kRight));
    for (int i = 1; i < height; ++i) con.WhenIdle(console::Input::Key(console::keys::kUp));
    con.WhenIdle(console::Input::Key(console::keys::kReturn));
    TablePath path{width, height, {}, 0};
    // A reference, so that the observer reads the ball's place at the moment of each drawing.
    const auto& s = sim.State();
    // Positions are taken relative to the start, and y is turned round to grow upwards, as
    // Describe expects.
    con.SetObserver([&](console::Operation op) {
        // The run's disks: those drawn once its start time stands on the screen.
        if (op == console::Operation::Circle && con.GetText().Cell(50, 16).code != ' ')
            path.positions.push_back({static_cast<int>(s.X - s.SX), static_cast<int>(s.SY - s.Y),
                                      static_cast<int>(s.JYOU)});
    });
    con.Run([&](console::Console&) { sim.Entry(); });
    path.beeps = static_cast<int>(con.BeepTurns().size()) - 2;  // less the two at the corner
    return path;
}

TablePath PathOf(int width, int height) {
    // Both sources give the same kind of path, so Describe need not know which one ran.
    return OnTheProgram(width, height) ? SimulatedPath(width, height) : ModelPath(width, height);
}

std::vector<TableOutcome> AllSimulatedTables() {
    std::vector<TableOutcome> tables;
    // Each of the 81 tables gets a console and a simulation of its own, so no run can affect the
    // next.
    for (int width = 1; width <= kLargestSimulated; ++width)
        for (int height = 1; height <= kLargestSimulated; ++height)
            tables.push_back(Describe(SimulatedPath(width, height)));
    return tables;
}

}  // namespace lesson

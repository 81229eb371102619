// Whole ball runs and a full redraw of the table, on the headless console.
#include <benchmark/benchmark.h>

#include <chrono>

#include "console/backends/HeadlessConsole.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationProbe.h"

namespace {

using console::HeadlessConsole;

// Sizes the table, optionally switches to slow, runs the ball to the prompt;
// the turns it took.
std::uint64_t RunTable(int yoko, int tate, bool slow) {
    HeadlessConsole con;
    simulation::Simulation sim(con);
    for (int i = 1; i < yoko; ++i) con.WhenIdle(console::Input::Key(console::keys::kRight));
    for (int i = 1; i < tate; ++i) con.WhenIdle(console::Input::Key(console::keys::kUp));
    if (slow) con.WhenIdle(console::Input::FunctionKey(7));
    con.WhenIdle(console::Input::Key(console::keys::kReturn));
    con.Run([&](console::Console&) { sim.Entry(); });
    return con.Turn();
}

void BM_RunLargestTable(benchmark::State& state) {
    const bool slow = state.range(0);
    std::uint64_t turns = 0;
    for (auto _ : state) turns += RunTable(9, 8, slow);
    state.SetLabel(slow ? "9x8 slow" : "9x8 fast");
    // What one turn of the program costs, its own delay loops included.
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunLargestTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RunAllTables(benchmark::State& state) {
    for (auto _ : state)
        for (int slow = 0; slow <= 1; ++slow)
            for (int yoko = 1; yoko <= 9; ++yoko)
                for (int tate = 1; tate <= 9; ++tate) RunTable(yoko, tate, slow);
    state.SetLabel("81 sizes, both speeds");
}
BENCHMARK(BM_RunAllTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// A turn as the program passes it: the time from the first disk of a 1 × 9 run
// to its last, over the turns between them, nearly all in the delays' loops.
void BM_TurnOfTheBallRun(benchmark::State& state) {
    std::uint64_t turns = 0;
    double seconds = 0;
    for (auto _ : state) {
        HeadlessConsole con;
        simulation::Simulation sim(con);
        for (int i = 1; i < 9; ++i) con.WhenIdle(console::Input::Key(console::keys::kUp));
        con.WhenIdle(console::Input::Key(console::keys::kReturn));
        std::uint64_t firstTurn = 0, lastTurn = 0;
        std::chrono::steady_clock::time_point first, last;
        con.SetObserver([&](console::Operation op) {
            if (op != console::Operation::Circle ||
                simulation::SimulationProbe::CurrentPhase(sim) !=
                    simulation::Simulation::Phase::BallRun)
                return;
            last = std::chrono::steady_clock::now();
            lastTurn = con.Turn();
            if (!firstTurn) {
                first = last;
                firstTurn = lastTurn;
            }
        });
        con.Run([&](console::Console&) { sim.Entry(); });
        const double elapsed = std::chrono::duration<double>(last - first).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        turns += lastTurn - firstTurn;
    }
    state.counters["ns per turn"] = seconds * 1e9 / static_cast<double>(turns);
}
BENCHMARK(BM_TurnOfTheBallRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// One redraw of a 9 × 9 table with its grid: the arrow key at the size limit,
// timed from the wait before it to the wait after it.
void BM_RedrawNineByNine(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessConsole con;
        simulation::Simulation sim(con);
        for (int i = 0; i < 8; ++i) con.WhenIdle(console::Input::Key(console::keys::kRight));
        for (int i = 0; i < 8; ++i) con.WhenIdle(console::Input::Key(console::keys::kUp));
        con.WhenIdle(console::Input::Key(console::keys::kRight));
        int idles = 0;
        std::chrono::steady_clock::time_point start;
        con.SetIdleObserver([&] {
            if (++idles == 17) start = std::chrono::steady_clock::now();
            if (idles == 18)
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
        });
        con.Run([&](console::Console&) { sim.Entry(); });
    }
}
BENCHMARK(BM_RedrawNineByNine)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

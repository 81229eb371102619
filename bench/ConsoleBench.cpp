// The checkpoint's hot path, the frame conversion of the canvas and its
// scaling to a window.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/Frame.h"
#include "console/FrameScaler.h"
#include "console/backends/HeadlessConsole.h"
#include "simulation/Simulation.h"

namespace {

// With no key pending and nothing due, a checkpoint is a counter and a test.
// A bare loop of them, shaped like a counted delay of 10,001 turns; on some
// processors this tight loop waits on its own store of the counter each turn
// and costs more than the same checkpoint inside the program's loops
// (BM_TurnOfTheBallRun).
void BM_TrapCheckpoint(benchmark::State& state) {
    console::HeadlessConsole con;
    con.Run([&](console::Console& c) {
        for (auto _ : state) {
            float counter = 0;
            do {
                c.TrapCheckpoint();
            } while ((counter += 1) <= 10000);
            benchmark::DoNotOptimize(counter);
        }
    });
    state.SetItemsProcessed(state.iterations() * 10001);
}
BENCHMARK(BM_TrapCheckpoint)->Unit(benchmark::kMicrosecond);

// The canvas in RGB with the text layer over it, as every present does.
void BM_ComposeFrame(benchmark::State& state) {
    console::HeadlessConsole con;
    con.Run([](console::Console& c) {
        c.Locate(40, 3);
        c.Print("A full row of text over the canvas, to be composed like any other screen.");
        c.Line(0, 0, 639, 399, 9, console::LineKind::FilledBox);
    });
    std::vector<std::uint32_t> frame(console::Canvas::kWidth * console::Canvas::kHeight);
    for (auto _ : state) {
        console::ComposeFrame(con.GetCanvas(), con.GetText(), frame.data(),
                              console::Canvas::kWidth);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

// The whole window written anew: the start screen and a cleared screen in
// turn, as at a restart, scaled into a window of width × height.
void BM_ScaleWholeFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    console::HeadlessConsole con;
    con.Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
    std::vector<std::uint32_t> screens[2];
    for (auto& frame : screens)
        frame.assign(console::kFrameWidth * console::kFrameHeight, 0xFF000000);
    console::ComposeFrame(con.GetCanvas(), con.GetText(), screens[0].data(), console::kFrameWidth);
    std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height);
    console::FrameScaler scaler;
    scaler.SetLayout(console::ChooseFrameLayout(width, height));
    int shown = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scaler.Scale(screens[shown].data(), window.data(), width));
        shown ^= 1;
    }
    state.counters["wholeScale"] = scaler.Layout().wholeScale;
}
BENCHMARK(BM_ScaleWholeFrame)
    ->Args({1280, 840})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

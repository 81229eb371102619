// The window backend's periodic work and one present at 2×, in a real window
// (under Xvfb on machines without a display).
#include <benchmark/benchmark.h>

#include <chrono>

#include "console/backends/WindowConsole.h"

namespace {

std::unique_ptr<console::WindowConsole> OpenWindow(benchmark::State& state) {
    auto opened = console::WindowConsole::Open("bench");
    if (!opened.console) state.SkipWithError(opened.error.c_str());
    return std::move(opened.console);
}

// Events and the frame test, as a checkpoint does every 1,024 turns; nothing changed.
void BM_WindowPeriodicWork(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    for (auto _ : state) window->PollAndPresent();
    state.counters["turns"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1024,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowPeriodicWork)->Unit(benchmark::kMicrosecond);

void BM_WindowPresentAtTwice(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    for (auto _ : state) window->PresentFrame();
}
BENCHMARK(BM_WindowPresentAtTwice)->Unit(benchmark::kMicrosecond);

// From the first SDL call to the first presented frame.
void BM_WindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto window = OpenWindow(state);
        if (!window) return;
        benchmark::DoNotOptimize(window->FramesPresented());
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The window backend's periodic work and one present at 2× and at a fraction,
// in a real window (under Xvfb on machines without a display).
#include <benchmark/benchmark.h>

#include <chrono>

#include "console/backends/SdlConsole.h"
#include "console/probe/LiveProbe.h"
#include "console/probe/SdlProbe.h"

namespace {

std::unique_ptr<console::SdlConsole> OpenWindow(benchmark::State& state) {
    auto opened = console::SdlConsole::Open("bench");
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

// The whole canvas changed since the last present, the worst case.
void PresentWholeChanges(benchmark::State& state, int width, int height) {
    auto window = OpenWindow(state);
    if (!window) return;
    console::SdlProbe::Resize(*window, width, height);
    window->PresentFrame();
    int colour = 0;
    for (auto _ : state) {
        window->Line(0, 0, 639, 399, static_cast<float>(++colour % 16),
                     console::LineKind::FilledBox);
        window->PresentFrame();
    }
    state.counters["wholeScale"] = console::SdlProbe::WindowGeometry(*window).wholeScale;
}
void BM_WindowPresentAtTwice(benchmark::State& state) {
    PresentWholeChanges(state, 1280, 840);
}
BENCHMARK(BM_WindowPresentAtTwice)->Unit(benchmark::kMicrosecond);
// A 1366 × 768 window, as a school laptop's screen in fullscreen: scaled by a fraction.
void BM_WindowPresentAtAFraction(benchmark::State& state) {
    PresentWholeChanges(state, 1366, 768);
}
BENCHMARK(BM_WindowPresentAtAFraction)->Unit(benchmark::kMicrosecond);

// What a present costs in a ball run: the ball moved one step.
void BM_WindowPresentBallStepAtAFraction(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    console::SdlProbe::Resize(*window, 1366, 768);
    window->PresentFrame();
    int x = 43, y = 367;
    for (auto _ : state) {
        window->Circle(static_cast<float>(x), static_cast<float>(y), 2, 5,
                       console::CircleMode::Draw);
        window->PresentFrame();
        x = x >= 300 ? 43 : x + 3;
        y = y <= 110 ? 367 : y - 3;
    }
}
BENCHMARK(BM_WindowPresentBallStepAtAFraction)->Unit(benchmark::kMicrosecond);

// From the first SDL call to the first presented frame.
void BM_WindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto window = OpenWindow(state);
        if (!window) return;
        benchmark::DoNotOptimize(console::LiveProbe::FramesPresented(*window));
    }
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The checkpoint's hot path and the frame conversion of the canvas.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/Frame.h"
#include "console/backends/HeadlessConsole.h"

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

}  // namespace

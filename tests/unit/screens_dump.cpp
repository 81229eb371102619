// Writes every screen a pass of the program shows, as raw 0xAARRGGBB frames
// one after another: the start screen, the table at every size from 1 to 9
// each way, the settings in both states, the run with its times, the end
// prompt. Built against the whole font and against the web page's glyph set,
// the two outputs must be the same to the byte.
//
// usage: screens_dump OUT
#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/Frame.h"
#include "console/KeyBar.h"
#include "console/backends/HeadlessConsole.h"
#include "simulation/Simulation.h"

namespace {

using console::HeadlessConsole;

void AppendFrame(const console::Console& con, std::vector<std::uint32_t>& out) {
    constexpr int kWidth = console::Canvas::kWidth, kHeight = console::Canvas::kHeight;
    std::vector<std::uint32_t> frame(kWidth * (kHeight + console::kKeyBarHeight));
    console::ComposeFrame(con.GetCanvas(), con.GetText(), frame.data(), kWidth);
    console::DrawKeyBar(con, frame.data() + kWidth * kHeight, kWidth);
    out.insert(out.end(), frame.begin(), frame.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screens_dump OUT\n");
        return 2;
    }
    HeadlessConsole con;
    con.SetTimeOfDay("10:23:45");
    using K = console::Input;
    for (int i = 0; i < 8; ++i) con.WhenIdle(K::Key(console::keys::kRight));
    for (int i = 0; i < 8; ++i) con.WhenIdle(K::Key(console::keys::kUp));
    for (int key = 7; key <= 9; ++key) con.WhenIdle(K::FunctionKey(key));
    for (int i = 0; i < 7; ++i) con.WhenIdle(K::Key(console::keys::kLeft));
    for (int i = 0; i < 7; ++i) con.WhenIdle(K::Key(console::keys::kDown));
    for (int key = 7; key <= 9; ++key) con.WhenIdle(K::FunctionKey(key));
    con.WhenIdle(K::Key(console::keys::kReturn));
    con.WhenIdle(K::Key("9"));
    con.WhenIdle(K::FunctionKey(10));
    std::vector<std::uint32_t> frames;
    con.SetIdleObserver([&] { AppendFrame(con, frames); });
    auto outcome = con.Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
    AppendFrame(con, frames);
    if (outcome != HeadlessConsole::Outcome::Idle) {
        std::fprintf(stderr, "screens_dump: the script did not end at a key wait\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    bool written =
        file && std::fwrite(frames.data(), sizeof frames[0], frames.size(), file) == frames.size();
    if (!file || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "screens_dump: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu screens\n", frames.size() / (640 * 420));
    return 0;
}

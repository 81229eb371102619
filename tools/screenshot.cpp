// Writes the program's screen as a PNG, drawn by the headless console: the
// start screen, or the screen after the keys given as arguments (each one of
// right, left, up, down, return, f7 to f10, or a typed character).
//
// usage: tamatsuki-screenshot OUT.png [KEY ...]

#include <cstdio>
#include <string>

#include "console/backends/HeadlessConsole.h"
#include "console/backends/Png.h"
#include "simulation/Simulation.h"

namespace {

console::HeadlessConsole::Input InputFor(const std::string& name) {
    using console::HeadlessConsole;
    if (name == "right") return console::Input::Key(console::keys::kRight);
    if (name == "left") return console::Input::Key(console::keys::kLeft);
    if (name == "up") return console::Input::Key(console::keys::kUp);
    if (name == "down") return console::Input::Key(console::keys::kDown);
    if (name == "return") return console::Input::Key(console::keys::kReturn);
    if (name.size() >= 2 && name[0] == 'f')
        return console::Input::FunctionKey(std::stoi(name.substr(1)));
    return console::Input::Key(name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tamatsuki-screenshot OUT.png [KEY ...]\n");
        return 2;
    }
    console::HeadlessConsole con;
    con.SetTimeOfDay("09:41:00");
    for (int i = 2; i < argc; ++i) con.WhenIdle(InputFor(argv[i]));
    con.Run([](console::Console& c) { simulation::Simulation(c).Entry(); });
    if (!console::WriteScreenPng(con, argv[1])) {
        std::fprintf(stderr, "tamatsuki-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

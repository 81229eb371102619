// The simulation on the headless console, with helpers to script keys and to
// read the screen. A failing test leaves its screen as a PNG next to the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/Cp932.h"
#include "console/backends/HeadlessConsole.h"
#include "console/backends/Png.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationProbe.h"

namespace testing_support {

using console::HeadlessConsole;
using Outcome = HeadlessConsole::Outcome;

inline HeadlessConsole::Input Key(const std::string& text) {
    return console::Input::Key(text);
}
inline HeadlessConsole::Input PF(int key) {
    return console::Input::FunctionKey(key);
}
inline const HeadlessConsole::Input kRight = Key(console::keys::kRight);
inline const HeadlessConsole::Input kLeft = Key(console::keys::kLeft);
inline const HeadlessConsole::Input kUp = Key(console::keys::kUp);
inline const HeadlessConsole::Input kDown = Key(console::keys::kDown);
inline const HeadlessConsole::Input kReturn = Key(console::keys::kReturn);

inline std::string Sjis(std::string_view utf8) {
    return console::ToCp932(utf8);
}

// One program on its own headless console.
struct Program {
    Outcome RunProgram() {
        return con.Run([this](console::Console&) { sim.Entry(); });
    }
    // Keys that size the table from 1 × 1, one for each wait of the sizing loop.
    void SizeTo(int yoko, int tate) {
        for (int i = 1; i < yoko; ++i) con.WhenIdle(kRight);
        for (int i = 1; i < tate; ++i) con.WhenIdle(kUp);
    }
    void WhenIdle(std::initializer_list<HeadlessConsole::Input> inputs) {
        for (const auto& input : inputs) con.WhenIdle(input);
    }

    const simulation::SimState& s() const { return sim.State(); }
    std::string Text(int column, int row, std::size_t cells) const {
        std::string cellText;
        const auto& grid = con.GetText();
        for (int c = column; c < column + static_cast<int>(cells); ++c) {
            const auto& cell = grid.Cell(c, row);
            if (cell.part == console::CellPart::WideRight) continue;
            if (cell.part == console::CellPart::WideLeft)
                cellText += static_cast<char>(cell.code >> 8);
            cellText += static_cast<char>(cell.code & 0xFF);
        }
        return cellText;
    }
    int Pixel(int x, int y) const { return con.GetCanvas().At(x, y); }
    bool RunStarted() const {
        return simulation::SimulationProbe::CurrentPhase(sim) ==
               simulation::Simulation::Phase::BallRun;
    }
    bool PromptShown() const {
        return Text(45, 21, 32) == Sjis("終了しますか。（Ｙ＝１，Ｎ＝９）");
    }

    HeadlessConsole con;
    simulation::Simulation sim{con};
};

// Writes the screen of a failing test as TestSuite.TestName.png.
inline void SaveScreenOnFailure(const HeadlessConsole& con) {
    if (!::testing::Test::HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
    for (char& c : name)
        if (c == '/') c = '_';
    console::WriteScreenPng(con, name);
}

class SimulationTest : public ::testing::Test, public Program {
  protected:
    void TearDown() override { SaveScreenOnFailure(con); }
};

}  // namespace testing_support

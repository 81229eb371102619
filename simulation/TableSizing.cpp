// The sizing loop: arrow keys grow and shrink the table within 1 to 9 cells
// each way, every accepted key redraws the table area, Return goes on to the run.
#include "Simulation.h"

namespace simulation {

using console::CircleMode;
using console::LineKind;

namespace {
constexpr float kRight = 28, kLeft = 29, kUp = 30, kDown = 31, kReturn = 13;
}

void Simulation::SizingLoop() {
    for (;;) {
        WaitForKey();
        step(), s.A = console::Console::CodeOf(s.KeyText);
        if (step(), s.A != kRight && s.A != kLeft && s.A != kUp && s.A != kDown && s.A != kReturn)
            continue;
        ApplyResizeRules();
        if (step(), s.A == kReturn) return;
        Drain();
        Redraw();
    }
}

// Polls without pause; the checkpoints keep the window alive meanwhile.
void Simulation::WaitForKey() {
    step();
    do {
        s.KeyText = con_.ReadKey();
        step();
    } while (s.KeyText.empty());
}

// The tests on EY lie 20 units beyond its limits, which comes to the same sizes.
void Simulation::ApplyResizeRules() {
    if (step(), s.A == kRight) {
        step(), s.EX = s.EX + 30;
        step(), s.YOKO = s.YOKO + 1;
        if (step(), s.EX > 310) {
            step(), s.EX = 310;
            step(), s.YOKO = rules::kLargestSide;
        }
    }
    if (step(), s.A == kLeft) {
        step(), s.EX = s.EX - 30;
        step(), s.YOKO = s.YOKO - 1;
        if (step(), s.EX < 70) {
            step(), s.EX = 70;
            step(), s.YOKO = rules::kSmallestSide;
        }
    }
    if (step(), s.A == kUp) {
        step(), s.EY = s.EY - 30;
        step(), s.TATE = s.TATE + 1;
        if (step(), s.EY < 120) {
            step(), s.EY = 100;
            step(), s.TATE = rules::kLargestSide;
        }
    }
    if (step(), s.A == kDown) {
        step(), s.EY = s.EY + 30;
        step(), s.TATE = s.TATE - 1;
        if (step(), s.EY > 360) {
            step(), s.EY = 340;
            step(), s.TATE = rules::kSmallestSide;
        }
    }
}

// Keys that piled up during the last redraw (a held key's repeats) are
// discarded, so the table moves one cell per redraw.
void Simulation::Drain() {
    do {
        s.KeyText = con_.ReadKey();
        step();
    } while (!s.KeyText.empty());
}

void Simulation::Redraw() {
    con_.Line(0, 65, 320, 380, 0, LineKind::FilledBox, 0);
    con_.Line(80, 8, 112, 40, 0, LineKind::FilledBox, 0);
    con_.Line(190, 8, 222, 40, 0, LineKind::FilledBox, 0);
    con_.Circle(s.SX, s.SY, 2, 5, CircleMode::Draw);
    con_.Circle(s.SX + 3, s.SY - 3, 2, 5, CircleMode::Draw);
    DrawTableBorder();
    step(), s.TateText = console::Console::DecimalText(s.TATE);
    step(), s.YokoText = console::Console::DecimalText(s.YOKO);
    con_.DrawText(10, 20, t.widthLabel, 1, 1, 13);
    con_.DrawText(65, 8, s.YokoText, 2, 2, 11);
    con_.DrawText(120, 20, t.heightLabel, 1, 1, 13);
    con_.DrawText(175, 8, s.TateText, 2, 2, 11);
    if (step(), (s.EX > 70 || s.EY < 370) && s.HO == 1) step(), DrawGrid();
}

// The guards keep a one-cell side free of lines: no line on the table's own edge.
void Simulation::DrawGrid() {
    step();
    if (step(), s.EX > 70) {
        step(), s.I = 70;
        const float limit = s.EX - 30;
        do {
            con_.Line(s.I, s.SY, s.I, s.EY, 9, LineKind::Line);
            step();
        } while ((s.I += 30) <= limit);
    }
    if (step(), s.EY < 340) {
        step(), s.I = 340;
        const float limit = s.EY + 30;
        do {
            con_.Line(s.SX, s.I, s.EX, s.I, 9, LineKind::Line);
            step();
        } while ((s.I -= 30) >= limit);
    }
    step();
}

}  // namespace simulation

// The program's entry, RunSimulation's outer loop, and the start sequence that
// resets the state and draws the start screen.
#include "Simulation.h"

namespace simulation {

using console::LineEnd;
using console::LineKind;
using console::TrapMode;

// The coordinates are set outside the restart loop: RunSimulation catches a Restart itself, so
// control never comes back here.
void Simulation::Entry() {
    step();
    con_.SetCoordinates(0, 0, 639, 399);
    RunSimulation();
}

// BallRun never returns, so a pass ends only by an exception. Restart is caught here, while the
// program's end passes through to the console. PF10 can cut a pass short in the middle of a phase,
// so StartSequence has to set the state anew.
void Simulation::RunSimulation() {
    for (;;) {
        try {
            phase_ = Phase::StartScreen;
            StartSequence();
            phase_ = Phase::Sizing;
            SizingLoop();
            phase_ = Phase::BallRun;
            BallRun();
        } catch (const Restart&) {
            // The end prompt was answered 9: begin the next pass.
        }
    }
}

void Simulation::StartSequence() {
    con_.SetColor(7);
    con_.ClearScreen();
    step(), s.MM = 30;

    step(), s.SX = 40;
    step(), s.SY = 370;
    // Edges and cell counts describe one table and must agree: 40 + 30 × 1 = 70 and 370 − 30 × 1 =
    // 340. ApplyResizeRules moves both by one cell at a time, so a mismatch here would carry over.
    step(), s.EX = 70;
    step(), s.EY = 340;
    step(), s.TATE = 1;
    step(), s.YOKO = 1;
    step(), s.SP = 0;
    step(), s.KISEKI = 0;
    step(), s.HO = 1;

    con_.SetKeyLabel(7, t.speedKey);
    for (int key = 1; key <= 6; ++key) con_.SetKeyLabel(key, t.blankKey);
    con_.SetKeyLabel(8, t.gridKey);
    con_.SetKeyLabel(10, t.endKey);
    con_.SetKeyLabel(9, t.trailKey);

    BindFunctionKeys();

    con_.Locate(s.MM + 13, 0);
    con_.Print(t.rule);
    con_.Locate(s.MM + 13, 1);
    con_.Print(t.title);
    con_.Locate(s.MM + 13, 2);
    con_.Print(t.rule);

    con_.Locate(s.MM + 28, 23);
    con_.Print(t.credit, LineEnd::Stay);

    con_.SetColor(5);
    con_.Locate(s.MM + 15, 4);
    con_.Print(t.instruction1);
    con_.Locate(s.MM + 18, 5);
    con_.Print(t.instruction2);
    con_.Locate(s.MM + 15, 6);
    con_.Print(t.instruction3);
    con_.Locate(s.MM + 18, 7);
    con_.Print(t.instruction4);

    con_.SetColor(6);
    con_.Locate(s.MM + 15, 18);
    con_.Print(t.interrupt1);
    con_.Locate(s.MM + 20, 19);
    con_.Print(t.interrupt2);

    con_.SetColor(7);
    step(), s.YokoText = console::Console::DecimalText(1);
    step(), s.TateText = console::Console::DecimalText(1);

    // Redraw repeats these four calls after a resize, so a changed place or scale must be changed
    // there too.
    con_.DrawText(10, 20, t.widthLabel, 1, 1, 13);
    con_.DrawText(65, 8, s.YokoText, 2, 2, 11);
    con_.DrawText(120, 20, t.heightLabel, 1, 1, 13);
    con_.DrawText(175, 8, s.TateText, 2, 2, 11);

    step(), DrawOptionPanel();

    con_.Line(390, 240, 600, 290, 15, LineKind::Outline);

    con_.Locate(s.MM + 20, 15);
    con_.SetColor(6);
    con_.Print(t.startTimeHeading);
    con_.Locate(s.MM + 35, 15);
    con_.Print(t.endTimeHeading);

    DrawTableBorder();
}

// No text is printed while colour 4 is in force.
void Simulation::BindFunctionKeys() {
    con_.SetColor(4);
    con_.BindKey(7, [this] { ToggleSpeed(); });
    con_.BindKey(8, [this] { ToggleGrid(); });
    con_.BindKey(9, [this] { ToggleTrail(); });
    con_.BindKey(10, [this] { ConfirmEnd(); });
    con_.SetColor(7);
    // ConfirmEnd switches these traps off, so without these lines the keys would stay dead after a
    // restart.
    con_.SetKeyTrap(7, TrapMode::On);
    con_.SetKeyTrap(8, TrapMode::On);
    con_.SetKeyTrap(9, TrapMode::On);
    con_.SetKeyTrap(10, TrapMode::On);
}

void Simulation::DrawOptionPanel() {
    step();
    con_.Line(390, 160, 600, 220, 15, LineKind::Outline);
    con_.Locate(s.MM + 20, 10);
    con_.Print(t.speedLine);
    con_.Locate(s.MM + 20, 11);
    con_.Print(t.gridLine);
    con_.Locate(s.MM + 20, 12);
    con_.Print(t.trailLine);

    step(), s.S1 = t.fast;
    step(), s.S2 = t.slow;
    step(), s.S3 = t.present;
    step(), s.S4 = t.none;

    con_.SetColor(4);
    con_.Locate(s.MM + 26, 10);
    // The flags are tested, not assumed from the reset: the traps are already on, and a key may
    // have toggled one since.
    if (step(), s.SP == 0)
        con_.Print(s.S1);
    else
        con_.Print(s.S2);
    con_.Locate(s.MM + 26, 11);
    if (step(), s.HO == 0)
        con_.Print(s.S4);
    else
        con_.Print(s.S3);
    con_.Locate(s.MM + 26, 12);
    // KISEKI runs opposite to HO: S3 goes with 0 here but with 1 for the grid.
    if (step(), s.KISEKI == 0)
        con_.Print(s.S3);
    else
        con_.Print(s.S4);
    con_.SetColor(7);
    step();
}

// Three outlines, 3, 4 and 5 units outside the table's edges.
void Simulation::DrawTableBorder() {
    // For the one-cell table the first outline runs from (37, 373) to (73, 337). A ball on a wall
    // reaches 2 units beyond it, so starting at 3 keeps drawn and erased disks off the border.
    step(), s.L = 3;
    do {
        con_.Line(s.SX - s.L, s.SY + s.L, s.EX + s.L, s.EY - s.L, 9, LineKind::Outline);
        step();
    } while ((s.L += 1) <= 5);
}

}  // namespace simulation

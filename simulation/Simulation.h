// The billiard simulation: RunSimulation with its phases (start screen, table
// sizing, ball run), the subroutines and the function-key handlers, all acting
// on the one SimState through the console.
//
// Control: a restart (the end prompt answered 9) unwinds as a Restart to the
// outermost level of RunSimulation; the program's end unwinds as
// console::ProgramEnd to the console, which caught it in its Run.
#pragma once

#include "SimState.h"
#include "TableRules.h"
#include "Texts.h"
#include "console/Console.h"

namespace simulation {

class Simulation {
  public:
    explicit Simulation(console::Console& con) : con_(con) {}

    // The program's entry: fixes the canvas coordinates once, then runs.
    [[noreturn]] void Entry();
    [[noreturn]] void RunSimulation();

    const SimState& State() const { return s; }
    // Which phase of a pass the program is in: the ball run begins as it
    // prints its start time.
    enum class Phase { StartScreen, Sizing, BallRun, EndPrompt };

  private:
    friend class SimulationProbe;
    struct Restart {};

    // A checkpoint before a statement that is no console call.
    void step() { con_.TrapCheckpoint(); }

    // Start screen
    void StartSequence();
    void BindFunctionKeys();
    void DrawOptionPanel();
    void DrawTableBorder();
    // Table sizing
    void SizingLoop();
    void WaitForKey();
    void ApplyResizeRules();
    void Drain();
    void Redraw();
    void DrawGrid();
    // Ball run
    [[noreturn]] void BallRun();
    bool AtCorner() const;
    bool OnWall(rules::Wall wall) const;
    void ApplyBounceRules();
    void Move();
    void HideTrail();
    [[noreturn]] void ClosingSequence();
    void CountTurns(float& counter, float first, float last);
    // Function keys
    void ToggleSpeed();
    void ToggleGrid();
    void ToggleTrail();
    void Toggle(float& flag, float row, const std::string& textFor0, const std::string& textFor1);
    [[noreturn]] void ConfirmEnd();

    console::Console& con_;
    SimState s;
    const Texts t;
    Phase phase_ = Phase::StartScreen;
};

}  // namespace simulation

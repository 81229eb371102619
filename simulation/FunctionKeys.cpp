// The handlers of PF7 to PF10: the three toggles and the end prompt. A handler
// leaves colour 7 and the cursor below its value, and puts back neither; the
// interrupted work goes on with them.
#include "Simulation.h"

namespace simulation {

using console::TrapMode;

void Simulation::ToggleSpeed() {
    Toggle(s.SP, 10, s.S1, s.S2);
}
void Simulation::ToggleGrid() {
    Toggle(s.HO, 11, s.S4, s.S3);
}
void Simulation::ToggleTrail() {
    Toggle(s.KISEKI, 12, s.S3, s.S4);
}

void Simulation::Toggle(float& flag, float row, const std::string& textFor0,
                        const std::string& textFor1) {
    con_.Locate(s.MM + 26, row);
    con_.SetColor(4);
    if (step(), flag == 1) {
        step(), flag = 0;
        con_.Print(textFor0);
    } else {
        step(), flag = 1;
        con_.Print(textFor1);
    }
    con_.SetColor(7);
    step();
}

// Never returns: it ends the program on 1 and restarts it on 9. It prints in
// the colour in force when it began.
void Simulation::ConfirmEnd() {
    phase_ = Phase::EndPrompt;
    step();
    con_.SetKeyTrap(7, TrapMode::Off);
    con_.SetKeyTrap(8, TrapMode::Off);
    con_.SetKeyTrap(9, TrapMode::Off);
    con_.SetKeyTrap(10, TrapMode::Off);
    con_.Locate(s.MM + 35, 16);
    con_.Print(con_.TimeOfDay());
    con_.Locate(45, 21);
    con_.Print(t.prompt);
    for (;;) {
        s.KeyText = con_.ReadKey();
        if (step(), s.KeyText == t.yes) con_.EndProgram();
        if (step(), s.KeyText == t.no) throw Restart{};
        step();
    }
}

}  // namespace simulation

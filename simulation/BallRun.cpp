// The ball run: start time, then steps of 3 units diagonally with bounces and
// beeps until a corner, then the closing beeps and the end prompt. The delays
// are counted loops of checkpoints; how long a turn lasts is the console's.
#include "Simulation.h"
#include "TableRules.h"

namespace simulation {

using console::CircleMode;

using rules::Wall;
using rules::DirectionCode::UpRight;

void Simulation::BallRun() {
    con_.Locate(s.MM + 20, 16);
    con_.SetColor(7);
    con_.Print(con_.TimeOfDay());
    step(), s.X = s.SX + 3;
    step(), s.Y = s.SY - 3;
    step(), s.JYOU = UpRight;
    for (;;) {
        if (step(), AtCorner()) ClosingSequence();
        if (step(), s.X == s.EX) con_.Beep();
        ApplyBounceRules();
        Move();
        con_.Circle(s.X, s.Y, 2, 5, CircleMode::Draw);
        if (step(), s.SP == 1) CountTurns(s.I, 1, 10000);
        if (step(), s.KISEKI == 1) step(), HideTrail();
        CountTurns(s.I, 0, 10000);
    }
}

bool Simulation::AtCorner() const {
    return (s.X == s.SX && s.Y == s.SY) || (s.X == s.SX && s.Y == s.EY) ||
           (s.X == s.EX && s.Y == s.SY) || (s.X == s.EX && s.Y == s.EY);
}

bool Simulation::OnWall(Wall wall) const {
    switch (wall) {
        case Wall::Top:
            return s.Y == s.EY;
        case Wall::Right:
            return s.X == s.EX;
        case Wall::Bottom:
            return s.Y == s.SY;
        default:
            return s.X == s.SX;
    }
}

void Simulation::ApplyBounceRules() {
    for (const rules::BounceRule& rule : rules::kBounceRules) {
        if (step(), OnWall(rule.wall) && s.JYOU == rule.before) {
            step(), s.JYOU = rule.after;
            con_.Beep();
        }
    }
}

void Simulation::Move() {
    using namespace rules::DirectionCode;
    if (step(), s.JYOU == UpRight || s.JYOU == DownRight) step(), s.X = s.X + 3;
    if (step(), s.JYOU == DownLeft || s.JYOU == UpLeft) step(), s.X = s.X - 3;
    if (step(), s.JYOU == DownRight || s.JYOU == DownLeft) step(), s.Y = s.Y + 3;
    if (step(), s.JYOU == UpRight || s.JYOU == UpLeft) step(), s.Y = s.Y - 3;
}

// An erased disk takes what it covered with it: grid lines and older trace.
void Simulation::HideTrail() {
    con_.Circle(s.X, s.Y, 2, 5, CircleMode::Erase);
    con_.Circle(s.SX, s.SY, 2, 5, CircleMode::Erase);
    con_.Circle(s.SX + 3, s.SY - 3, 2, 5, CircleMode::Erase);
    step();
}

void Simulation::ClosingSequence() {
    con_.Beep();
    CountTurns(s.J, 1, 2000);
    con_.Beep();
    step(), ConfirmEnd();
}

// A counted loop runs its body first: last − first + 1 turns of one checkpoint.
void Simulation::CountTurns(float& counter, float first, float last) {
    step(), counter = first;
    do {
        step();
    } while ((counter += 1) <= last);
}

}  // namespace simulation

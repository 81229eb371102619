/*
 * Runs a program against a script of inputs. The watch reports each operation to OnOperation,
 * which counts it, gives the inputs bound to that count and detects waiting for a key; Periodic
 * gives the inputs bound to turns. Both end a run by throwing a private type, which Run turns into
 * an Outcome.
 */
#include "HeadlessConsole.h"

#include <algorithm>
#include <vector>

#include "console/probe/OperationProbe.h"

namespace console {

HeadlessConsole::HeadlessConsole()
    : watch_(std::make_unique<OperationWatch>(*this, [this](Operation op) { OnOperation(op); })) {
    ScheduleNextPeriodic();
}

HeadlessConsole::~HeadlessConsole() = default;

void HeadlessConsole::TypeAhead(const Input& input) {
    Give(input);
}
void HeadlessConsole::WhenIdle(const Input& input) {
    idleInputs_.push_back(input);
}

void HeadlessConsole::AtTurn(std::uint64_t turn, const Input& input) {
    turnInputs_.emplace(turn, input);
    ScheduleNextPeriodic();
}

void HeadlessConsole::AtOperation(Operation op, int occurrence, const Input& input) {
    operationInputs_.emplace(std::make_pair(op, occurrence), input);
}

void HeadlessConsole::OnOperation(Operation op) {
    int count = ++counts_[static_cast<int>(op)];
    auto [first, last] = operationInputs_.equal_range({op, count});
    for (auto it = first; it != last; ++it) Give(it->second);
    operationInputs_.erase(first, last);

    // One empty read may be mere polling, so the first just sets the flag and the second in a row
    // counts as waiting. Giving an input clears the flag, so the next one again takes two empty
    // reads.
    if (op == Operation::ReadKey && PendingKeys() == 0) {
        if (lastWasEmptyRead_) {
            if (idleObserver_) idleObserver_();
            if (idleInputs_.empty()) throw Stop{};
            Give(idleInputs_.front());
            idleInputs_.pop_front();
            lastWasEmptyRead_ = false;
        } else {
            lastWasEmptyRead_ = true;
        }
    } else {
        lastWasEmptyRead_ = false;
    }
    if (observer_) observer_(op);
}

void HeadlessConsole::ScheduleNextPeriodic() {
    // Due at the earlier of the limit and the first scripted turn: with inputs at 500 and 900 and
    // a limit of 800, first 500, then 800.
    std::uint64_t next = turnLimit_;
    if (!turnInputs_.empty()) next = std::min(next, turnInputs_.begin()->first);
    SetPeriodicDue(next);
}

void HeadlessConsole::Periodic() {
    while (!turnInputs_.empty() && turnInputs_.begin()->first <= Turn()) {
        Give(turnInputs_.begin()->second);
        turnInputs_.erase(turnInputs_.begin());
    }
    // Checked after the inputs, so one due exactly at the limit is still given.
    if (Turn() >= turnLimit_) throw LimitReached{};
    ScheduleNextPeriodic();
}

HeadlessConsole::Outcome HeadlessConsole::Run(const std::function<void(Console&)>& program) {
    // SetTurnLimit only stores its value; this call makes it take effect.
    ScheduleNextPeriodic();
    try {
        program(*this);
    } catch (const ProgramEnd&) {
        return Outcome::Ended;
    } catch (const Stop&) {
        return Outcome::Idle;
    } catch (const LimitReached&) {
        return Outcome::TurnLimit;
    }
    return Outcome::Ended;
}

}  // namespace console

// A console without a window, for tests and tools: no pacing, keys and
// function-key presses from a script, beeps recorded with the turn at which
// they sounded, a settable time of day. Png.h writes its screen as a picture.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/Console.h"

namespace console {

class OperationWatch;

class HeadlessConsole : public Console {
  public:
    // How a scripted run ended.
    enum class Outcome {
        Ended,      // the program ended itself (EndProgram)
        Idle,       // it waits for a key and the script has nothing more to give
        TurnLimit,  // it passed the turn limit
    };

    using Input = console::Input;

    HeadlessConsole();
    ~HeadlessConsole() override;

    // Queued before the program starts.
    void TypeAhead(const Input& input);
    // Given when the program waits for a key (two empty reads in a row), one
    // input a wait, in order.
    void WhenIdle(const Input& input);
    // Given when the checkpoint count reaches the turn.
    void AtTurn(std::uint64_t turn, const Input& input);
    // Given on entry to the n-th call (1-based) of the operation, before its checkpoint.
    void AtOperation(Operation op, int occurrence, const Input& input);

    void SetTurnLimit(std::uint64_t turns) { turnLimit_ = turns; }
    void SetTimeOfDay(std::string time) { time_ = std::move(time); }
    // Called on entry to every operation, after the script's own work.
    void SetObserver(std::function<void(Operation)> observer) { observer_ = std::move(observer); }
    // Called each time the program waits for a key, before the next idle input is given.
    void SetIdleObserver(std::function<void()> observer) { idleObserver_ = std::move(observer); }

    Outcome Run(const std::function<void(Console&)>& program);

    const std::vector<std::uint64_t>& BeepTurns() const { return beeps_; }
    int OperationCount(Operation op) const { return counts_[static_cast<int>(op)]; }

  protected:
    void Periodic() override;
    void PlayBeep() override { beeps_.push_back(Turn()); }
    std::string CurrentTimeOfDay() const override { return time_; }

  private:
    struct Stop {};
    struct LimitReached {};
    void OnOperation(Operation op);
    void ScheduleNextPeriodic();

    std::deque<Input> idleInputs_;
    std::multimap<std::uint64_t, Input> turnInputs_;
    std::multimap<std::pair<Operation, int>, Input> operationInputs_;
    std::array<int, static_cast<int>(Operation::Count)> counts_{};
    bool lastWasEmptyRead_ = false;
    std::uint64_t turnLimit_ = UINT64_MAX;
    std::string time_ = "12:00:00";
    std::vector<std::uint64_t> beeps_;
    std::function<void(Operation)> observer_;
    std::function<void()> idleObserver_;
    std::unique_ptr<OperationWatch> watch_;  // how it sees each operation
};

}  // namespace console

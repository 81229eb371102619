// Gives every turn of the program the same share of real time: turn n is due
// n · perTurn after the clock started. A program that falls far behind (the
// machine was busy, the window was dragged) starts its clock anew rather than
// rushing to catch up.
#pragma once

#include <chrono>
#include <cstdint>

namespace console {

class Pacer {
  public:
    using Clock = std::chrono::steady_clock;

    // 1.5 µs a turn: a fast ball step of about 10,000 turns lasts 15 ms.
    static constexpr std::chrono::nanoseconds kDefaultTurn{1500};
    static constexpr std::chrono::milliseconds kMaxLag{100};

    explicit Pacer(std::chrono::nanoseconds perTurn = kDefaultTurn) : perTurn_(perTurn) {}

    void Start(std::uint64_t turn, Clock::time_point now) {
        baseTurn_ = turn;
        base_ = now;
    }
    // How long to wait at this turn to keep to the clock; zero when behind.
    std::chrono::nanoseconds WaitAt(std::uint64_t turn, Clock::time_point now);
    // How far the turn runs ahead of the clock; zero when behind.
    std::chrono::nanoseconds Ahead(std::uint64_t turn, Clock::time_point now) const;

  private:
    Clock::time_point Due(std::uint64_t turn) const {
        return base_ + perTurn_ * static_cast<std::int64_t>(turn - baseTurn_);
    }

    std::chrono::nanoseconds perTurn_;
    std::uint64_t baseTurn_ = 0;
    Clock::time_point base_{};
};

}  // namespace console

// How a live console paces the program, on any screen: the periodic work
// comes every 1,024 turns (1.5 ms) while the screen moves, so that each step
// keeps to its time; every 65,536 turns (100 ms) while it moves unseen
// (minimised), resting between steps, its beeps queued for when they are due
// (AheadOfClock); and as often on a still screen (a key wait), where the
// backend sleeps until input. Input that ends a wait on a
// still screen starts the clock anew, since the turns the wait ran ahead are
// nobody's debt; any other input leaves the clock alone, so that presses do
// not move a running ball. Nothing counts as still before the program's
// first frame is up.
#pragma once

#include <chrono>
#include <cstdint>

#include "Pacer.h"

namespace console {

class LivePacing {
  public:
    static constexpr std::uint64_t kMovingInterval = 1024, kUnseenInterval = 65536,
                                   kStillInterval = 65536;
    static constexpr std::chrono::milliseconds kStillAfter{100};

    void Start(std::uint64_t turn, Pacer::Clock::time_point now) {
        pacer_.Start(turn, now);
        lastChange_ = now;
    }
    // Before the backend takes its input: whether the program changed the screen.
    void NoteScreen(bool changed, Pacer::Clock::time_point now) {
        if (changed) lastChange_ = now;
    }
    // After: whether input came, whether a frame of the program's is up and
    // whether the screen can be seen. Returns how long to wait at this turn;
    // Interval() is when to come again.
    std::chrono::nanoseconds After(std::uint64_t turn, Pacer::Clock::time_point now, bool input,
                                   bool programFrameShown, bool visible);
    std::uint64_t Interval() const {
        return still_ ? kStillInterval : unseen_ ? kUnseenInterval : kMovingInterval;
    }
    bool Still() const { return still_; }
    std::chrono::nanoseconds Ahead(std::uint64_t turn, Pacer::Clock::time_point now) const {
        return pacer_.Ahead(turn, now);
    }

  private:
    Pacer pacer_;
    Pacer::Clock::time_point lastChange_{};
    bool still_ = false;
    bool unseen_ = false;
};

}  // namespace console

// The live loop that every console with a real screen shares: at each
// periodic call it takes the platform's input, presents what the program drew
// (once a display frame at most), paces the turns in real time (LivePacing)
// and waits while the program runs ahead of its clock. After each present it
// asks its narrator, if it has one, what a screen reader should hear, and
// hands that to the backend. A backend supplies only what its platform must:
// its input, showing a frame, waiting, the beep, speaking, and any idle work
// of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Console.h"
#include "FrameLayout.h"
#include "LivePacing.h"
#include "Narrator.h"
#include "Palette.h"
#include "RowSpan.h"

namespace console {

class LiveConsole : public Console {
  public:
    using Clock = Pacer::Clock;

    // Runs the program until it ends itself or the user closes it; the exit status.
    int Run(const std::function<void(Console&)>& program);
    // The work of one periodic call without its pacing: the input, and a
    // present if one is due.
    void PollAndPresent();
    // Composes what the program drew and shows it now.
    void PresentFrame();
    // Where warnings go (no sound device): one sentence each, the program
    // runs on. Those that came before a sink was set are handed to it at once.
    void OnWarning(std::function<void(const std::string&)> sink);
    // What tells a screen reader what the screen means; the program's entry
    // chooses it, since only it knows.
    void SetNarrator(std::unique_ptr<Narrator> narrator) { narrator_ = std::move(narrator); }

  protected:
    explicit LiveConsole(PixelOrder order = PixelOrder::Argb);

    // The platform's share. TakeInput gives the console what came since the
    // last call (Arrive, ClickFrame, LayoutChanged) and throws ProgramEnd when
    // the user closed the program.
    virtual void TakeInput() = 0;
    // Shows the frame, kFrameWidth × kFrameHeight pixels: of the canvas only
    // the rows in `drawn` may differ from what was shown, unless `whole`;
    // the key bar under it may change at any present.
    virtual void ShowFrame(const std::uint32_t* frame, RowSpan drawn, bool whole) = 0;
    // Waits this long, or until input comes; true to take input again at once,
    // false to let the program run on. `forKey`: the program polls for a key on
    // a still screen, and nothing but a key will change it.
    virtual bool Wait(std::chrono::nanoseconds wait, bool forKey) = 0;
    // What the narrator has to say (one line each, joined by newlines; empty
    // when nothing is new), its description of the program and the path so
    // far, whenever any changes. A backend that cannot yet speak ignores it.
    virtual void Speak(const std::string& said, const std::string& description,
                       const std::string& path) {
        (void)said;
        (void)description;
        (void)path;
    }
    // True while the frame just handed over reaches the screen only later;
    // the backend then calls Narrate() once it has.
    virtual bool FrameShownLater() const { return false; }
    // Idle work at every periodic call (a sound device that rests).
    virtual void Tend() {}
    // False while nothing can be seen (minimised): the frame counts as shown.
    virtual bool Visible() const { return true; }
    // After the program has ended.
    virtual void Ended() {}
    // The clock the pacing keeps to: the platform's steady one.
    virtual Clock::time_point Now() const = 0;

    // Input from the platform. Keys and typed text are given to the program
    // one a periodic call, in order, whatever the platform gathered at once;
    // a function key is pressed at once.
    void Arrive(Input input);
    void Warn(const std::string& sentence);
    // A click at a pixel of the frame: on the key bar, a press of that key.
    void ClickFrame(int x, int y);
    // The window changed size or was uncovered: the next present is whole.
    void LayoutChanged() { layoutChanged_ = true; }
    // Asks the narrator about the screen as it is shown, and speaks what is new.
    void Narrate();
    void SetFrameInterval(std::chrono::nanoseconds interval) { frameInterval_ = interval; }
    bool ProgramFrameShown() const { return programFrameShown_; }
    Clock::time_point LastPresent() const { return lastPresent_; }
    // How far the program's clock runs ahead of real time at this turn: when
    // what it does now falls due.
    std::chrono::nanoseconds AheadOfClock() const { return pacing_.Ahead(Turn(), Now()); }
    // The frame as last composed.
    const std::uint32_t* Frame() const { return frame_.get(); }

    std::string CurrentTimeOfDay() const override;

  private:
    friend class LiveProbe;
    static constexpr std::uint64_t kTurnsAfterInput = 64;
    void Periodic() final;

    const PixelOrder order_;
    LivePacing pacing_;
    // Left unset at first: the first present composes all of it.
    std::unique_ptr<std::uint32_t[]> frame_;
    RowSpan unshown_;  // drawn on while nothing could be seen
    std::chrono::nanoseconds frameInterval_{16'666'667};
    Clock::time_point lastPresent_{};
    std::uint64_t keyReadsSeen_ = 0;
    int framesPresented_ = 0;
    bool layoutChanged_ = true;
    bool composed_ = false;
    bool programFrameShown_ = false;
    bool started_ = false;
    std::deque<Input> arrived_;  // keys not yet given to the program
    std::unique_ptr<Narrator> narrator_;
    std::function<void(const std::string&)> warn_;
    std::vector<std::string> warnings_;  // before warn_ was set
};

}  // namespace console

// The console in a web page (emscripten): the canvas and the function-key bar
// drawn into one HTML canvas, only the rows that changed at each present,
// keys and clicks queued by the page's script, the beep through Web Audio,
// what the narrator says for a live region that a screen reader follows and
// its description of the program, and
// the browser gets control back about once a frame while the screen moves,
// and on a still screen the program sleeps until its clock or the next
// input. Built only by em++ (make web).
#pragma once

#include <cstdint>
#include <string>

#include "console/ChangedRows.h"
#include "console/LiveConsole.h"

namespace console {

class WebConsole : public LiveConsole {
  public:
    WebConsole();

  protected:
    void TakeInput() override;
    void ShowFrame(const std::uint32_t* frame, RowSpan drawn, bool whole) override;
    bool Wait(std::chrono::nanoseconds wait, bool forKey) override;
    void Ended() override;
    void PlayBeep() override;
    void Speak(const std::string& said, const std::string& description,
               const std::string& path) override;
    bool FrameShownLater() const override { return firstPresentUnfinished_; }
    // The page's own clock: the same one the browser's frames and waits keep to.
    Clock::time_point Now() const override;

  private:
    void FinishFirstPresent();

    ChangedRows changed_;
    double lastYield_;  // when the browser last had control
    bool framePresented_ = false;
    bool firstPresentUnfinished_ = false;
};

}  // namespace console

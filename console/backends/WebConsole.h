// The console in a web page (emscripten): the canvas and the function-key bar
// drawn into one HTML canvas, only the rows that changed at each present,
// keys and clicks queued by the page's script, the beep through Web Audio,
// what the screen says for a live region that a screen reader follows, and
// the desktop window's pacing: the browser gets control back about once a
// frame while the screen moves, and on a still screen the program sleeps
// until its clock or the next input. Built only by em++ (make web).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "console/ChangedRows.h"
#include "console/Console.h"
#include "console/ScreenWords.h"
#include "console/WindowPacing.h"

namespace console {

class WebConsole : public Console {
  public:
    WebConsole();
    // Runs the program until it ends itself; the page is told when it has.
    void Run(const std::function<void(Console&)>& program);

  protected:
    void Periodic() override;
    void PlayBeep() override;
    std::string CurrentTimeOfDay() const override;

  private:
    void TakeInput();
    void Present();
    void FinishFirstPresent();

    WindowPacing pacing_;
    ScreenWords words_;
    ChangedRows changed_;
    double lastYield_;  // when the browser last had control
    std::uint64_t keyReadsSeen_ = 0;
    double lastPresent_ = 0;
    bool framePresented_ = false;
    bool firstPresentUnfinished_ = false;
    bool programFrameShown_ = false;
    // Left unset at first: the first present composes all of the frame.
    std::unique_ptr<std::uint32_t[]> frame_;
};

}  // namespace console

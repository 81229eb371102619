// The console in a web page (emscripten): the canvas and the function-key bar
// drawn into one HTML canvas, keys and clicks queued by the page's script,
// the beep through Web Audio, what the screen says for a live region that a
// screen reader follows, and real-time pacing that yields to the browser
// about once a frame. Built only by em++ (make web).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "console/Console.h"
#include "console/Pacer.h"
#include "console/ScreenWords.h"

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

    Pacer pacer_;
    ScreenWords words_;
    double lastYield_ = 0;
    double lastPresent_ = 0;
    bool framePresented_ = false;
    std::vector<std::uint32_t> frame_;
};

}  // namespace console

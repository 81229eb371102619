// The console in a desktop window (SDL2): the canvas with the function-key bar
// under it, at the largest whole scale that fits the screen at start and
// scaled to fill the window after (F11 or Alt+Return toggles fullscreen);
// keys from the keyboard and clicks on the bar; the beep on the audio device.
// SDL stays inside SdlConsole.cpp.
#pragma once

#include <memory>
#include <string>

#include "console/LiveConsole.h"
#include "console/OpenedWindow.h"

namespace console {

class SdlConsole : public LiveConsole {
  public:
    using Opened = OpenedWindow<SdlConsole>;
    static Opened Open(const std::string& caption);
    ~SdlConsole() override;

    void ToggleFullscreen();

  protected:
    void TakeInput() override;
    void ShowFrame(const std::uint32_t* frame, RowSpan drawn, bool whole) override;
    bool Wait(std::chrono::nanoseconds wait, bool forKey) override;
    void Tend() override;
    void PlayBeep() override;
    // To the desktop's screen reader, through its speech service.
    void Speak(const std::string& said, const std::string& description,
               const std::string& path) override;
    Clock::time_point Now() const override { return Clock::now(); }

  private:
    friend class SdlProbe;
    struct Impl;
    explicit SdlConsole(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace console

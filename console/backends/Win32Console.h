// The console in a Windows window, in plain Win32: the canvas with the
// function-key bar under it, at the largest whole scale that fits the work
// area with the window's frame at start and scaled to fill the window after
// (F11 or Alt+Return toggles borderless fullscreen on the monitor); the
// program's own keys, F10 included (Windows never enters menu mode), typed
// text and clicks on the bar, no input method; Alt+F4 and Alt+Space as
// Windows has them; the beep through waveOut, queued without blocking and
// reopened when its device comes back; waits on the message queue, at rest
// while minimised; the whole scale chosen again when the DPI
// or the displays change; what the narrator says, for a screen reader, in a
// live region, and the path so far at F2. Of the console, only
// Win32Console.cpp includes windows.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/LiveConsole.h"
#include "console/OpenedWindow.h"

namespace console {

class Win32Console : public LiveConsole {
  public:
    using Opened = OpenedWindow<Win32Console>;
    // showCommand: how Windows asks for the window to be shown (wWinMain's nCmdShow).
    // The title, and the title while there is no sound.
    struct Captions {
        std::string usual, withoutSound;
    };
    static Opened Open(const Captions& captions, int showCommand);
    ~Win32Console() override;

  protected:
    void TakeInput() override;
    void ShowFrame(const std::uint32_t* frame, RowSpan drawn, bool whole) override;
    bool Wait(std::chrono::nanoseconds wait, bool forKey) override;
    void Tend() override;
    bool Visible() const override;
    void PlayBeep() override;
    void Speak(const std::string& said, const std::string& description,
               const std::string& path) override;
    Clock::time_point Now() const override { return Clock::now(); }

  private:
    struct Impl;
    explicit Win32Console(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace console

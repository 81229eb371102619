// The console in a desktop window (SDL2): the canvas with the function-key bar
// under it, at the largest whole scale that fits the screen at start and
// scaled to fill the window after (F11 or Alt+Return toggles fullscreen);
// keys from the keyboard and clicks on the bar; the beep on the audio device.
// SDL stays inside SdlConsole.cpp.
#pragma once

#include <functional>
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

    // For tests and measurements.
    // The window's pixel (0xRRGGBB) as last presented.
    std::uint32_t WindowPixel(int x, int y) const;
    void RequestClose();
    // As if the user had dragged the window's border; below the minimum size
    // too, as some window managers allow. Without tellLayout, as if the
    // present came before the resize's event had been read.
    void ResizeForTest(int width, int height, bool tellLayout = true);
    void ToggleFullscreen();
    bool Fullscreen() const;
    struct Geometry {
        int x, y, width, height;  // the client area, in screen pixels
        int borderTop, borderLeft, borderBottom, borderRight;
        int frameX, frameY, frameWidth, frameHeight, wholeScale;  // the frame in the window
    };
    Geometry WindowGeometry() const;
    // Seen on entry to every operation (measurements of the program's timing).
    void SetOperationObserver(std::function<void(Operation)> observer) {
        SetOperationHook(std::move(observer));
    }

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
    struct Impl;
    explicit SdlConsole(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace console

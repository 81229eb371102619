// The console in a desktop window (SDL2): the canvas with the function-key bar
// under it, at the largest whole scale that fits the screen at start and
// scaled to fill the window after (F11 or Alt+Return toggles fullscreen);
// keys from the keyboard and clicks on the bar; the beep on the audio device;
// real-time pacing of the turns. SDL stays inside WindowConsole.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/Console.h"
#include "console/OpenedWindow.h"

namespace console {

class WindowConsole : public Console {
  public:
    using Opened = OpenedWindow<WindowConsole>;
    static Opened Open(const std::string& caption);
    ~WindowConsole() override;

    // Runs the program until it ends itself or the window is closed; the exit status.
    int Run(const std::function<void(Console&)>& program);

    // For tests and measurements.
    int FramesPresented() const;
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
    // The work of one periodic call, without sleeping.
    void PollAndPresent();
    // Composes, scales and shows the screen now.
    void PresentFrame();
    // Seen on entry to every operation (measurements of the program's timing).
    void SetOperationObserver(std::function<void(Operation)> observer) {
        SetOperationHook(std::move(observer));
    }

  protected:
    void Periodic() override;
    void PlayBeep() override;
    std::string CurrentTimeOfDay() const override;

  private:
    struct Impl;
    explicit WindowConsole(std::unique_ptr<Impl> impl);
    void HandleEvents();

    std::unique_ptr<Impl> impl_;
};

}  // namespace console

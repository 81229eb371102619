// What the tests and the benchmarks look at in the real window, and what they
// do to it as a user or a window manager would. No program links it.
#pragma once

#include <cstdint>

#include "console/backends/SdlConsole.h"

namespace console {

class SdlProbe {
  public:
    // The window's pixel (0xRRGGBB) as last presented.
    static std::uint32_t WindowPixel(const SdlConsole& window, int x, int y);
    // As the window's close button does.
    static void RequestClose();
    // As if the user had dragged the window's border; below the minimum size
    // too, as some window managers allow. Without tellLayout, as if the
    // present came before the resize's event had been read.
    static void Resize(SdlConsole& window, int width, int height, bool tellLayout = true);
    static bool Fullscreen(const SdlConsole& window);
    struct Geometry {
        int x, y, width, height;  // the client area, in screen pixels
        int borderTop, borderLeft, borderBottom, borderRight;
        int frameX, frameY, frameWidth, frameHeight, wholeScale;  // the frame in the window
    };
    static Geometry WindowGeometry(const SdlConsole& window);
};

}  // namespace console

// Where the frame (the canvas over its key bar) stands in a window of any
// size, and the window's size at start. Whole scales are crisp; where a whole
// scale would waste more than a quarter of the room, or none fits at all, the
// frame is scaled by a fraction with area averaging.
#pragma once

namespace console {

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 420;
// A whole scale is taken while it fills at least this share of the fitting scale.
inline constexpr double kWholeScaleShare = 0.75;

struct FrameLayout {
    int x = 0, y = 0;           // top-left corner in the window's pixels
    int width = 0, height = 0;  // never beyond the window
    int wholeScale = 0;         // 0 when scaled by a fraction

    bool Empty() const { return width <= 0 || height <= 0; }
    // The frame pixel under a window pixel; false outside the frame.
    bool ToFrame(int windowX, int windowY, int& frameX, int& frameY) const;
};

FrameLayout ChooseFrameLayout(int windowWidth, int windowHeight);

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
struct WindowPlacement {
    int scale;          // the frame's whole scale, at least 1
    int x, y;           // the client area's top-left corner
    int width, height;  // the client area
};

// Until the window manager has told the window's borders (it does so some time
// after the window is shown), a title bar and thin edges are assumed: a
// window that exactly fills a screen would have its bottom pushed off it.
inline constexpr WindowBorders kAssumedBorders{40, 4, 4, 4};

// The largest whole scale at which the window and its borders fit the usable
// area, centred there; 1 when not even that fits.
WindowPlacement ChooseStartPlacement(const ScreenArea& usable, const WindowBorders& borders);

}  // namespace console

/*
 * Works out where the frame goes inside a window, how large the window should be at start, and
 * which frame pixel lies under a window position. The functions keep no state: a layout computed
 * for one window size has to be computed again when that size changes.
 */
#include "FrameLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Canvas.h"
#include "KeyBar.h"

namespace console {

static_assert(kFrameWidth == Canvas::kWidth && kFrameHeight == Canvas::kHeight + kKeyBarHeight,
              "the frame is the canvas over the key bar");

// Leaves frameX and frameY untouched when it returns false. An empty layout is refused first,
// which also keeps the divisions below from dividing by zero.
bool FrameLayout::ToFrame(int windowX, int windowY, int& frameX, int& frameY) const {
    if (Empty() || windowX < x || windowY < y || windowX >= x + width || windowY >= y + height)
        return false;
    frameX = static_cast<int>(static_cast<long long>(windowX - x) * kFrameWidth / width);
    frameY = static_cast<int>(static_cast<long long>(windowY - y) * kFrameHeight / height);
    return true;
}

FrameLayout ChooseFrameLayout(int windowWidth, int windowHeight) {
    FrameLayout layout;
    if (windowWidth <= 0 || windowHeight <= 0) return layout;
    const int whole = std::min(windowWidth / kFrameWidth, windowHeight / kFrameHeight);
    const double fit = std::min(static_cast<double>(windowWidth) / kFrameWidth,
                                static_cast<double>(windowHeight) / kFrameHeight);
    // At 800 x 600 the whole scale is 1 and the fit 1.25; 1 is above 0.75 * 1.25 = 0.94, so the
    // frame stays 640 x 420. At 1280 x 800 the fit is about 1.9, 1 falls short of 1.43, and the
    // frame becomes 1219 x 800.
    if (whole >= 1 && whole >= kWholeScaleShare * fit) {
        layout.wholeScale = whole;
        layout.width = kFrameWidth * whole;
        layout.height = kFrameHeight * whole;
    } else {
        // Rounding must neither push the frame past the window nor shrink a side to 0 in a very
        // narrow one.
        layout.width = std::clamp(static_cast<int>(std::lround(kFrameWidth * fit)), 1, windowWidth);
        layout.height =
            std::clamp(static_cast<int>(std::lround(kFrameHeight * fit)), 1, windowHeight);
    }
    layout.x = (windowWidth - layout.width) / 2;
    layout.y = (windowHeight - layout.height) / 2;
    return layout;
}

// In 64 bits: a work area or borders near the int's limits must not wrap.
WindowPlacement ChooseStartPlacement(const ScreenArea& usable, const WindowBorders& borders) {
    const long long across = static_cast<long long>(borders.left) + borders.right;
    const long long down = static_cast<long long>(borders.top) + borders.bottom;
    const long long byWidth = (usable.width - across) / kFrameWidth;
    const long long byHeight = (usable.height - down) / kFrameHeight;
    // Whatever the screen, the window stays a size a window can have.
    constexpr long long kLargest = std::numeric_limits<int>::max() / kFrameWidth;
    // The lower bound also catches a screen smaller than the borders, where the quotients are zero
    // or negative.
    const int scale = static_cast<int>(std::clamp(std::min(byWidth, byHeight), 1LL, kLargest));
    WindowPlacement placement{scale, 0, 0, kFrameWidth * scale, kFrameHeight * scale};
    // A window larger than the screen keeps its title bar on it.
    const auto offset = [](long long start, long long room, long long border) {
        return static_cast<int>(
            std::clamp(start + std::max(0LL, room / 2) + border,
                       static_cast<long long>(std::numeric_limits<int>::min()),
                       static_cast<long long>(std::numeric_limits<int>::max())));
    };
    // Centres the window with its borders, then steps past the left border to the client area. A
    // 1920 x 1040 area with kAssumedBorders gives scale 2: x = (1920 - 1280 - 8) / 2 + 4 = 320 and
    // y = (1040 - 840 - 44) / 2 + 40 = 118.
    placement.x = offset(usable.x, usable.width - placement.width - across, borders.left);
    placement.y = offset(usable.y, usable.height - placement.height - down, borders.top);
    return placement;
}

}  // namespace console

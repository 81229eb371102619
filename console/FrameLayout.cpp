#include "FrameLayout.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "KeyBar.h"

namespace console {

static_assert(kFrameWidth == Canvas::kWidth && kFrameHeight == Canvas::kHeight + kKeyBarHeight,
              "the frame is the canvas over the key bar");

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
    if (whole >= 1 && whole >= 0.75 * fit) {
        layout.wholeScale = whole;
        layout.width = kFrameWidth * whole;
        layout.height = kFrameHeight * whole;
    } else {
        layout.width = std::clamp(static_cast<int>(std::lround(kFrameWidth * fit)), 1, windowWidth);
        layout.height =
            std::clamp(static_cast<int>(std::lround(kFrameHeight * fit)), 1, windowHeight);
    }
    layout.x = (windowWidth - layout.width) / 2;
    layout.y = (windowHeight - layout.height) / 2;
    return layout;
}

WindowPlacement ChooseStartPlacement(const ScreenArea& usable, const WindowBorders& borders) {
    const int across = borders.left + borders.right, down = borders.top + borders.bottom;
    int scale = 1;
    while (kFrameWidth * (scale + 1) + across <= usable.width &&
           kFrameHeight * (scale + 1) + down <= usable.height)
        ++scale;
    WindowPlacement placement{scale, 0, 0, kFrameWidth * scale, kFrameHeight * scale};
    // A window larger than the screen keeps its title bar on it.
    placement.x =
        usable.x + std::max(0, (usable.width - placement.width - across) / 2) + borders.left;
    placement.y =
        usable.y + std::max(0, (usable.height - placement.height - down) / 2) + borders.top;
    return placement;
}

}  // namespace console

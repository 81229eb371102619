// Puts the frame (kFrameWidth × kFrameHeight pixels of 0xAARRGGBB) into a
// window's pixels where a FrameLayout places it: copied into blocks at a whole
// scale, area-averaged at a fractional one. Writes nothing outside the
// layout's rectangle, which lies inside the window.
#pragma once

#include <cstdint>
#include <vector>

#include "FrameLayout.h"

namespace console {

class FrameScaler {
  public:
    void SetLayout(const FrameLayout& layout);
    const FrameLayout& Layout() const { return layout_; }
    // target is the window's top-left pixel; pitch in pixels.
    void Scale(const std::uint32_t* frame, std::uint32_t* target, int pitch);

  private:
    // The source pixels one target pixel averages, with 16-bit weights summing to 65536.
    struct Taps {
        int first = 0, count = 0, weights = 0;  // weights: index into weights_
    };
    void MakeTaps(int source, int target, std::vector<Taps>& taps);
    void ScaleWhole(const std::uint32_t* frame, std::uint32_t* target, int pitch) const;
    void ScaleFraction(const std::uint32_t* frame, std::uint32_t* target, int pitch);

    FrameLayout layout_;
    std::vector<Taps> columns_, rows_;
    std::vector<std::uint32_t> weights_;
    std::vector<std::uint32_t> across_;  // the frame's rows, already scaled across
};

}  // namespace console

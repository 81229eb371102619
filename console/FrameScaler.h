// Puts the frame (kFrameWidth × kFrameHeight pixels of 0xAARRGGBB) into a
// window's pixels where a FrameLayout places it: copied into blocks at a whole
// scale, area-averaged at a fractional one. Writes nothing outside the
// layout's rectangle, which lies inside the window. Only the rows that
// changed since the last call are written again, so a moving ball costs a
// few rows, not the window.
#pragma once

#include <cstdint>
#include <vector>

#include "ChangedRows.h"
#include "FrameLayout.h"

namespace console {

class FrameScaler {
  public:
    // The whole frame is written at the next Scale.
    void SetLayout(const FrameLayout& layout);
    const FrameLayout& Layout() const { return layout_; }
    // The window rows written, [first, end); empty when nothing changed.
    struct Rows {
        int first = 0, end = 0;
        bool Empty() const { return first >= end; }
    };
    // target is the window's top-left pixel; pitch in pixels.
    Rows Scale(const std::uint32_t* frame, std::uint32_t* target, int pitch);

  private:
    // The source pixels one target pixel averages, with weights summing to 256.
    struct Taps {
        int first = 0, count = 0, weights = 0;  // weights: index into weights_
    };
    void MakeTaps(int source, int target, std::vector<Taps>& taps);
    Rows ScaleWhole(const std::uint32_t* frame, int first, int end, std::uint32_t* target,
                    int pitch) const;
    Rows ScaleFraction(const std::uint32_t* frame, int first, int end, std::uint32_t* target,
                       int pitch);

    FrameLayout layout_;
    std::vector<Taps> columns_, rows_;
    std::vector<std::uint32_t> weights_;
    std::vector<std::uint32_t> across_;  // the frame's rows, already scaled across
    ChangedRows shown_;                  // the frame as last written
};

}  // namespace console

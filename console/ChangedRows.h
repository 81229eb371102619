// Which rows of a frame changed since the last one: a backend presents those
// alone, so that a moving ball costs a few rows, and an unchanged screen
// nothing. The first frame, and the first after Reset, is changed whole.
#pragma once

#include <cstdint>
#include <vector>

#include "RowSpan.h"

namespace console {

class ChangedRows {
  public:
    using Rows = RowSpan;
    // Compares the frame (width × height pixels) with the last one given,
    // remembers it, and returns the span of rows that differ. Only the rows
    // in `candidates` are compared: the caller knows the others are as before.
    Rows Update(const std::uint32_t* frame, int width, int height);
    Rows Update(const std::uint32_t* frame, int width, int height, RowSpan candidates);
    void Reset() { last_.clear(); }

  private:
    std::vector<std::uint32_t> last_;
};

}  // namespace console

// Which rows of a frame changed since the last one: a backend presents those
// alone, so that a moving ball costs a few rows, and an unchanged screen
// nothing. The first frame, and the first after Reset, is changed whole.
#pragma once

#include <cstdint>
#include <vector>

namespace console {

class ChangedRows {
  public:
    struct Rows {
        int first = 0, end = 0;  // [first, end)
        bool Empty() const { return first >= end; }
    };
    // Compares the frame (width × height pixels) with the last one given,
    // remembers it, and returns the span of rows that differ.
    Rows Update(const std::uint32_t* frame, int width, int height);
    void Reset() { last_.clear(); }

  private:
    std::vector<std::uint32_t> last_;
};

}  // namespace console

// A run of rows [first, end) of the screen: what was drawn, what changed.
#pragma once

#include <algorithm>

namespace console {

struct RowSpan {
    int first = 0, end = 0;
    bool Empty() const { return first >= end; }
    // The smallest span holding both.
    RowSpan With(RowSpan other) const {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        return {std::min(first, other.first), std::max(end, other.end)};
    }
};

}  // namespace console

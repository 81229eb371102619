/*
 * Keeps a copy of the last frame and trims equal rows from both ends of the candidate span. The
 * result is therefore one span, which may hold unchanged rows between changed ones. The shorter
 * Update offers every row as a candidate.
 */
#include "ChangedRows.h"

#include <algorithm>
#include <cstring>

namespace console {
namespace {

// Word by word: the page's C library compares memory a byte at a time, which
// made this compare most of the page's own work in a run.
bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int width) {
    // An odd width leaves one pixel for the return: width 5 compares pixels 0 to 3 in pairs, then
    // a[4].
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        std::uint64_t wa, wb;
        std::memcpy(&wa, a + x, sizeof wa);
        std::memcpy(&wb, b + x, sizeof wb);
        if (wa != wb) return false;
    }
    return x == width || a[x] == b[x];
}

}  // namespace

ChangedRows::Rows ChangedRows::Update(const std::uint32_t* frame, int width, int height) {
    return Update(frame, width, height, {0, height});
}

ChangedRows::Rows ChangedRows::Update(const std::uint32_t* frame, int width, int height,
                                      RowSpan candidates) {
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    int first = 0, end = height;
    if (last_.size() == pixels) {
        first = std::clamp(candidates.first, 0, height);
        // The lower bound is first, so a reversed span becomes empty instead of running backwards.
        end = std::clamp(candidates.end, first, height);
        auto same = [&](int y) {
            return SameRow(frame + static_cast<std::size_t>(y) * width,
                           last_.data() + static_cast<std::size_t>(y) * width, width);
        };
        while (first < end && same(first)) ++first;
        while (end > first && same(end - 1)) --end;
        if (first == end) return {};
    } else {
        last_.assign(frame, frame + pixels);
        return {0, height};
    }
    // Rows outside the span need no copy: they compared equal, or the caller vouched for them.
    std::copy(frame + static_cast<std::size_t>(first) * width,
              frame + static_cast<std::size_t>(end) * width,
              last_.begin() + static_cast<std::ptrdiff_t>(first) * width);
    return {first, end};
}

}  // namespace console

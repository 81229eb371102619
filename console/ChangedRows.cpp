#include "ChangedRows.h"

#include <algorithm>
#include <cstring>

namespace console {

ChangedRows::Rows ChangedRows::Update(const std::uint32_t* frame, int width, int height) {
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    int first = 0, end = height;
    if (last_.size() == pixels) {
        const std::size_t row = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
        auto same = [&](int y) {
            return std::memcmp(frame + static_cast<std::size_t>(y) * width,
                               last_.data() + static_cast<std::size_t>(y) * width, row) == 0;
        };
        while (first < end && same(first)) ++first;
        while (end > first && same(end - 1)) --end;
        if (first == end) return {};
    } else {
        last_.assign(pixels, 0);
    }
    std::copy(frame + static_cast<std::size_t>(first) * width,
              frame + static_cast<std::size_t>(end) * width,
              last_.begin() + static_cast<std::ptrdiff_t>(first) * width);
    return {first, end};
}

}  // namespace console

#include "FrameScaler.h"

#include <algorithm>

namespace console {

void FrameScaler::SetLayout(const FrameLayout& layout) {
    layout_ = layout;
    columns_.clear();
    rows_.clear();
    weights_.clear();
    across_.clear();
    if (layout_.Empty() || layout_.wholeScale > 0) return;
    MakeTaps(kFrameWidth, layout_.width, columns_);
    MakeTaps(kFrameHeight, layout_.height, rows_);
    across_.resize(static_cast<std::size_t>(kFrameHeight) * layout_.width);
}

// Target pixel t covers source [t·S/T, (t+1)·S/T): in units of 1/T of a source
// pixel, [t·S, (t+1)·S), and source pixel i covers [i·T, (i+1)·T).
void FrameScaler::MakeTaps(int source, int target, std::vector<Taps>& taps) {
    taps.resize(target);
    for (int t = 0; t < target; ++t) {
        const long long low = static_cast<long long>(t) * source, high = low + source;
        Taps& tap = taps[t];
        tap.first = static_cast<int>(low / target);
        tap.count = static_cast<int>((high - 1) / target) - tap.first + 1;
        tap.weights = static_cast<int>(weights_.size());
        std::uint32_t total = 0;
        int largest = 0;
        for (int k = 0; k < tap.count; ++k) {
            const long long i = tap.first + k;
            const long long overlap =
                std::min(high, (i + 1) * target) - std::max(low, i * target);
            const auto weight = static_cast<std::uint32_t>(overlap * 65536 / source);
            weights_.push_back(weight);
            total += weight;
            if (weight > weights_[tap.weights + largest]) largest = k;
        }
        weights_[tap.weights + largest] += 65536 - total;
    }
}

void FrameScaler::Scale(const std::uint32_t* frame, std::uint32_t* target, int pitch) {
    if (layout_.Empty()) return;
    target += static_cast<std::ptrdiff_t>(layout_.y) * pitch + layout_.x;
    if (layout_.wholeScale > 0)
        ScaleWhole(frame, target, pitch);
    else
        ScaleFraction(frame, target, pitch);
}

void FrameScaler::ScaleWhole(const std::uint32_t* frame, std::uint32_t* target, int pitch) const {
    const int scale = layout_.wholeScale;
    for (int y = 0; y < kFrameHeight; ++y) {
        const std::uint32_t* source = frame + y * kFrameWidth;
        std::uint32_t* first = target + static_cast<std::ptrdiff_t>(y) * scale * pitch;
        std::uint32_t* out = first;
        for (int x = 0; x < kFrameWidth; ++x)
            for (int copy = 0; copy < scale; ++copy) *out++ = source[x];
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(first, layout_.width, first + static_cast<std::ptrdiff_t>(copy) * pitch);
    }
}

namespace {

// Channel sums of weighted pixels, 16 fraction bits each.
struct Sum {
    std::uint32_t r = 0, g = 0, b = 0;
    void Add(std::uint32_t pixel, std::uint32_t weight) {
        r += (pixel >> 16 & 0xFF) * weight;
        g += (pixel >> 8 & 0xFF) * weight;
        b += (pixel & 0xFF) * weight;
    }
    std::uint32_t Pixel() const {
        constexpr std::uint32_t kHalf = 1 << 15;
        return 0xFF000000 | (r + kHalf) >> 16 << 16 | (g + kHalf) >> 16 << 8 | (b + kHalf) >> 16;
    }
};

}  // namespace

void FrameScaler::ScaleFraction(const std::uint32_t* frame, std::uint32_t* target, int pitch) {
    const int width = layout_.width;
    for (int y = 0; y < kFrameHeight; ++y) {
        const std::uint32_t* source = frame + y * kFrameWidth;
        std::uint32_t* out = across_.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Taps& tap = columns_[x];
            Sum sum;
            for (int k = 0; k < tap.count; ++k)
                sum.Add(source[tap.first + k], weights_[tap.weights + k]);
            out[x] = sum.Pixel();
        }
    }
    for (int y = 0; y < layout_.height; ++y) {
        const Taps& tap = rows_[y];
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            Sum sum;
            for (int k = 0; k < tap.count; ++k)
                sum.Add(across_[static_cast<std::size_t>(tap.first + k) * width + x],
                        weights_[tap.weights + k]);
            out[x] = sum.Pixel();
        }
    }
}

}  // namespace console

/*
 * Scales the finished frame into the window's pixel buffer, redoing only what depends on changed
 * rows. SetLayout must come first, as it prepares the weights and buffers that Scale uses. Whole
 * scales repeat pixels; fractional ones average in two steps, first across into a buffer kept
 * between calls, then down from that buffer into the target. The weights of each average add up to
 * 256, which lets the arithmetic end in a shift by 8.
 */
#include "FrameScaler.h"

#include <algorithm>
#include <cstring>

namespace console {

// Drops all that was derived from the old layout. The record of shown rows goes too, since those
// rows were drawn at the old place and size.
void FrameScaler::SetLayout(const FrameLayout& layout) {
    layout_ = layout;
    columns_.clear();
    rows_.clear();
    weights_.clear();
    across_.clear();
    shown_.Reset();
    // Whole scales need no weights or intermediate buffer, so those stay empty.
    if (layout_.Empty() || layout_.wholeScale > 0) return;
    MakeTaps(kFrameWidth, layout_.width, columns_);
    MakeTaps(kFrameHeight, layout_.height, rows_);
    // One row per source row, already at the target width.
    across_.resize(static_cast<std::size_t>(kFrameHeight) * layout_.width);
}

// Target pixel t covers source [t·S/T, (t+1)·S/T): in units of 1/T of a source
// pixel, [t·S, (t+1)·S), and source pixel i covers [i·T, (i+1)·T).
void FrameScaler::MakeTaps(int source, int target, std::vector<Taps>& taps) {
    taps.resize(target);
    for (int t = 0; t < target; ++t) {
        // Scaling 640 to 800, target pixel 1 covers 640 to 1280 in these units. Source pixel 0
        // ends at 800, so the overlaps are 160 and 480 and the weights 64 and 192.
        const long long low = static_cast<long long>(t) * source, high = low + source;
        Taps& tap = taps[t];
        tap.first = static_cast<int>(low / target);
        // The range's end is exclusive; without the - 1, a range ending exactly on a pixel
        // boundary would take in one more pixel with no overlap.
        tap.count = static_cast<int>((high - 1) / target) - tap.first + 1;
        // An index rather than a pointer, because weights_ is shared by columns and rows and may
        // move as it grows.
        tap.weights = static_cast<int>(weights_.size());
        std::uint32_t total = 0;
        int largest = 0;
        for (int k = 0; k < tap.count; ++k) {
            const long long i = tap.first + k;
            const long long overlap = std::min(high, (i + 1) * target) - std::max(low, i * target);
            const auto weight = static_cast<std::uint32_t>(overlap * 256 / source);
            weights_.push_back(weight);
            total += weight;
            if (weight > weights_[tap.weights + largest]) largest = k;
        }
        // Each weight was rounded down, so the sum may fall short of 256 and darken the picture.
        // The largest weight takes the rest, where it shows least: scaling 420 to 400, the first
        // pair is 243 and 12, and becomes 244 and 12.
        weights_[tap.weights + largest] += 256 - total;
        // Scaling up, a pixel averages one or two: always two keeps the loops simple.
        if (tap.count == 1 && source < target) {
            if (tap.first + 1 < source) {
                weights_.push_back(0);
            } else {
                // The last source pixel has no right neighbour, so the pair starts one pixel
                // earlier and the zero weight goes in front. This keeps reads of first + 1 inside
                // the source.
                --tap.first;
                weights_.insert(weights_.end() - 1, 0);
            }
            tap.count = 2;
        }
    }
}

// Returns the target rows it wrote, counted from the top of the target rather than of the frame,
// or an empty span when nothing changed. The margins around the frame are not written.
FrameScaler::Rows FrameScaler::Scale(const std::uint32_t* frame, std::uint32_t* target, int pitch) {
    if (layout_.Empty()) return {};
    const ChangedRows::Rows changed = shown_.Update(frame, kFrameWidth, kFrameHeight);
    if (changed.Empty()) return {};
    const int first = changed.first, end = changed.end;
    // From here on target points at the frame's own corner, so both scaling methods count rows
    // from 0 and the offset is added back to their result.
    target += static_cast<std::ptrdiff_t>(layout_.y) * pitch + layout_.x;
    Rows rows = layout_.wholeScale > 0 ? ScaleWhole(frame, first, end, target, pitch)
                                       : ScaleFraction(frame, first, end, target, pitch);
    rows.first += layout_.y;
    rows.end += layout_.y;
    return rows;
}

FrameScaler::Rows FrameScaler::ScaleWhole(const std::uint32_t* frame, int first, int end,
                                          std::uint32_t* target, int pitch) const {
    const int scale = layout_.wholeScale;
    for (int y = first; y < end; ++y) {
        const std::uint32_t* source = frame + y * kFrameWidth;
        std::uint32_t* row = target + static_cast<std::ptrdiff_t>(y) * scale * pitch;
        std::uint32_t* out = row;
        for (int x = 0; x < kFrameWidth; ++x)
            for (int copy = 0; copy < scale; ++copy) *out++ = source[x];
        // The first target row is built pixel by pixel; the remaining scale - 1 rows are copies of
        // it.
        for (int copy = 1; copy < scale; ++copy)
            std::copy_n(row, layout_.width, row + static_cast<std::ptrdiff_t>(copy) * pitch);
    }
    return {first * scale, end * scale};
}

namespace {

// Red and blue in one word, green in another: a weight of at most 256 times a
// channel of at most 255 stays within its 16 bits.
struct Sum {
    std::uint32_t redBlue = 0, green = 0;
    void Add(std::uint32_t pixel, std::uint32_t weight) {
        redBlue += (pixel & 0xFF00FF) * weight;
        green += (pixel & 0x00FF00) * weight;
    }
    std::uint32_t Pixel() const {
        // Adds half of 256 to each channel before the shift, to round to nearest. With weights
        // totalling 256 the largest value is 255 * 256 + 128 = 65408, so no channel carries into
        // the next. The sums leave alpha out, and it is set to opaque here.
        return 0xFF000000 | ((redBlue + 0x800080) >> 8 & 0xFF00FF) |
               ((green + 0x008000) >> 8 & 0x00FF00);
    }
};

// The two-pixel case of Sum, without its loop. Blue values 255 and 0 with weights 64 and 192 give
// (16320 + 128) >> 8 = 64.
inline std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t wa, std::uint32_t wb) {
    const std::uint32_t redBlue = (a & 0xFF00FF) * wa + (b & 0xFF00FF) * wb + 0x800080;
    const std::uint32_t green = (a & 0x00FF00) * wa + (b & 0x00FF00) * wb + 0x008000;
    return 0xFF000000 | (redBlue >> 8 & 0xFF00FF) | (green >> 8 & 0x00FF00);
}

}  // namespace

namespace {

// Channel by channel, in 16 bits: the compiler vectorises this.
void BlendRows(const std::uint32_t* above, const std::uint32_t* below, std::uint32_t* out,
               int width, std::uint32_t w0, std::uint32_t w1) {
    // The __restrict promise holds because the inputs lie in across_ and the output in the
    // caller's target.
    const auto* __restrict a = reinterpret_cast<const std::uint8_t*>(above);
    const auto* __restrict b = reinterpret_cast<const std::uint8_t*>(below);
    auto* __restrict o = reinterpret_cast<std::uint8_t*>(out);
    const auto wa = static_cast<std::uint16_t>(w0), wb = static_cast<std::uint16_t>(w1);
    // Alpha is blended like the colours; two opaque pixels stay opaque, since (255 * 256 + 128) >>
    // 8 is 255.
    for (int i = 0; i < 4 * width; ++i)
        o[i] =
            static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * wa + b[i] * wb + 128) >> 8);
}

}  // namespace

// Rescales only the changed source rows across, then rebuilds each target row that draws on at
// least one of them. Unchanged neighbours come from across_ as earlier calls left them, so that
// buffer must survive between calls.
FrameScaler::Rows FrameScaler::ScaleFraction(const std::uint32_t* frame, int first, int end,
                                             std::uint32_t* target, int pitch) {
    const int width = layout_.width;
    const Taps* columns = columns_.data();
    const std::uint32_t* weights = weights_.data();
    for (int y = first; y < end; ++y) {
        const std::uint32_t* __restrict source = frame + y * kFrameWidth;
        std::uint32_t* __restrict out = across_.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Taps tap = columns[x];
            const std::uint32_t* weight = weights + tap.weights;
            if (tap.count == 2) {
                const std::uint32_t left = source[tap.first], right = source[tap.first + 1];
                // Most of a screen is runs of one colour.
                out[x] = left == right ? left : Blend(left, right, weight[0], weight[1]);
                continue;
            }
            Sum sum;
            for (int k = 0; k < tap.count; ++k) sum.Add(source[tap.first + k], weight[k]);
            out[x] = sum.Pixel();
        }
    }
    // Starts as an inverted, empty span; the first row written sets both ends.
    Rows written{layout_.height, 0};
    for (int y = 0; y < layout_.height; ++y) {
        const Taps tap = rows_[y];
        // Skips target rows whose source rows all lie outside the changed span. Rows that merely
        // touch its edge are redone, as they mix changed and unchanged rows.
        if (tap.first >= end || tap.first + tap.count <= first) continue;
        written.first = std::min(written.first, y);
        written.end = y + 1;
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * pitch;
        const std::uint32_t* above =
            across_.data() + static_cast<std::ptrdiff_t>(tap.first) * width;
        const std::uint32_t* weight = weights + tap.weights;
        if (tap.count == 2) {  // always, when scaling up
            BlendRows(above, above + width, out, width, weight[0], weight[1]);
            continue;
        }
        // Reached when a target row draws on one source row or on three or more. Stepping by width
        // moves down one row of across_ in the same column.
        for (int x = 0; x < width; ++x) {
            Sum sum;
            for (int k = 0; k < tap.count; ++k)
                sum.Add(above[static_cast<std::ptrdiff_t>(k) * width + x], weight[k]);
            out[x] = sum.Pixel();
        }
    }
    return written;
}

}  // namespace console

// The 640 × 400 drawing surface of colour numbers 0 to 15. Everything drawn
// here clips at the edges; no call writes outside the pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace console {

class Canvas {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    void Clear() { pixels_.fill(0); }
    std::uint8_t At(int x, int y) const { return pixels_[y * kWidth + x]; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }

    void Plot(int x, int y, std::uint8_t colour) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[y * kWidth + x] = colour;
    }
    // A 1-unit line with both end points drawn.
    void Line(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void BoxOutline(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void FilledBox(int x1, int y1, int x2, int y2, std::uint8_t colour);
    // The pixels within radius r of the centre, rounded as r² + r.
    void Disk(int cx, int cy, int r, std::uint8_t colour);
    // Code page 932 text; glyph pixels only, each cell 8·sx × 16·sy units.
    void Text(int x, int y, std::string_view text, int sx, int sy, std::uint8_t colour);

  private:
    std::array<std::uint8_t, kWidth * kHeight> pixels_{};
};

}  // namespace console

// The 16 colours as 0xAARRGGBB: 0 black, 1 to 7 blue, red, magenta, green,
// cyan, yellow, white, 8 grey, 9 to 15 the bright versions of 1 to 7.
#pragma once

#include <array>
#include <cstdint>

namespace console {

inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0xFF000000, 0xFF2040C0, 0xFFC02828, 0xFFC040B0, 0xFF30A830, 0xFF30B0B0, 0xFFC8B030, 0xFFC8C8C8,
    0xFF707070, 0xFF6080FF, 0xFFFF6060, 0xFFFF70F0, 0xFF70FF70, 0xFF70F0F0, 0xFFFFF070, 0xFFFFFFFF,
};

// How a backend lays its pixels out: as words 0xAARRGGBB (a window's), or as
// the bytes R, G, B, A (a web page's image data: little-endian words 0xAABBGGRR).
enum class PixelOrder { Argb, Rgba };

constexpr std::uint32_t InOrder(std::uint32_t argb, PixelOrder order) {
    if (order == PixelOrder::Argb) return argb;
    return (argb & 0xFF00FF00u) | (argb >> 16 & 0xFFu) | (argb & 0xFFu) << 16;
}

}  // namespace console

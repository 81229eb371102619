// The bar of the ten function-key labels under the canvas, drawn from the
// console's labels; a click on a label is a press of that key.
#pragma once

#include <cstdint>

#include "Console.h"
#include "Palette.h"

namespace console {

inline constexpr int kKeyBarHeight = 20;
inline constexpr int kKeyBarSlot = Canvas::kWidth / Console::kFunctionKeys;

// Writes Canvas::kWidth × kKeyBarHeight pixels of 0xAARRGGBB (or in the order
// given); pitch in pixels.
void DrawKeyBar(const Console& console, std::uint32_t* out, int pitch,
                PixelOrder order = PixelOrder::Argb);
// The key 1 to 10 under x (bar units), 0 for none.
int KeyAtBarX(int x);

}  // namespace console

// What the user sees: the canvas in RGB with the text layer on top. The canvas
// shows through wherever a glyph has no pixel.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "Palette.h"
#include "RowSpan.h"
#include "TextGrid.h"

namespace console {

// Writes Canvas::kWidth × Canvas::kHeight pixels of 0xAARRGGBB (or in the order
// given); pitch in pixels.
void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch);
// The same for the rows given, widened to whole text rows; the others are left as they are.
void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch,
                  RowSpan rows, PixelOrder order = PixelOrder::Argb);

}  // namespace console

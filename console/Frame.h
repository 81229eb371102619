// What the user sees: the canvas in RGB with the text layer on top. The canvas
// shows through wherever a glyph has no pixel.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "TextGrid.h"

namespace console {

// Writes Canvas::kWidth × Canvas::kHeight pixels of 0xAARRGGBB; pitch in pixels.
void ComposeFrame(const Canvas& canvas, const TextGrid& text, std::uint32_t* out, int pitch);

}  // namespace console

// Pictures as PNG files (through libpng): the screen as the user sees it, for
// failing screen tests, the README and the icon.
#pragma once

#include <cstdint>
#include <string>

#include "console/Console.h"

namespace console {

// 0xAARRGGBB pixels, width × height, rows one after another.
bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height);
// The canvas with the text layer on top.
bool WriteScreenPng(const Console& console, const std::string& path);

}  // namespace console

/*
 * Writes 32-bit pixels through libpng's simplified API; a screen is first composed into a buffer
 * of its own.
 */
#include "Png.h"

#include <png.h>

#include <vector>

#include "console/Frame.h"

namespace console {

bool WritePng(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in little-endian memory
    // A row stride of 0 tells libpng that rows are packed without gaps, so a padded buffer would
    // come out skewed.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr) != 0;
}

bool WriteScreenPng(const Console& console, const std::string& path) {
    std::vector<std::uint32_t> frame(Canvas::kWidth * Canvas::kHeight);
    ComposeFrame(console.GetCanvas(), console.GetText(), frame.data(), Canvas::kWidth);
    return WritePng(path, frame.data(), Canvas::kWidth, Canvas::kHeight);
}

}  // namespace console

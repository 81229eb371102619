// The page hands its frames to the browser as they are composed, so composing
// in the image data's order must give the bytes R, G, B, A of every pixel a
// window would show.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "console/Frame.h"
#include "console/KeyBar.h"
#include "console/backends/HeadlessConsole.h"

namespace {

using console::Canvas;
using console::Console;
using console::PixelOrder;

TEST(PixelOrder, RgbaComposesTheBytesImageDataTakes) {
    struct Case {
        const char* what;
        int height;
        std::function<void(const Console&, std::uint32_t*, PixelOrder)> draw;
    };
    const Case cases[] = {
        {"the frame", Canvas::kHeight,
         [](const Console& c, std::uint32_t* out, PixelOrder order) {
             console::ComposeFrame(c.GetCanvas(), c.GetText(), out, Canvas::kWidth,
                                   {0, Canvas::kHeight}, order);
         }},
        {"the key bar", console::kKeyBarHeight,
         [](const Console& c, std::uint32_t* out, PixelOrder order) {
             console::DrawKeyBar(c, out, Canvas::kWidth, order);
         }},
    };
    console::HeadlessConsole con;
    con.Run([&](Console& program) {
        // Every colour on the canvas, and text and key labels over it.
        for (int colour = 0; colour < 16; ++colour)
            program.Line(static_cast<float>(colour * 40), 0, static_cast<float>(colour * 40 + 39),
                         300, static_cast<float>(colour), console::LineKind::FilledBox);
        program.SetColor(14);
        program.Locate(2, 20);
        program.Print("Tamatsuki \x8b\xca\x93\xcb");  // 玉突
        program.SetKeyLabel(7, "\x91\xac\x82\xb3");   // 速さ
        for (const Case& c : cases) {
            const std::size_t pixels = static_cast<std::size_t>(Canvas::kWidth) * c.height;
            std::vector<std::uint32_t> argb(pixels), rgba(pixels);
            c.draw(program, argb.data(), PixelOrder::Argb);
            c.draw(program, rgba.data(), PixelOrder::Rgba);
            int wrong = 0;
            for (std::size_t i = 0; i < pixels; ++i) {
                unsigned char bytes[4];
                std::memcpy(bytes, &rgba[i], sizeof bytes);
                const std::uint32_t p = argb[i];
                if (bytes[0] != (p >> 16 & 0xFF) || bytes[1] != (p >> 8 & 0xFF) ||
                    bytes[2] != (p & 0xFF) || bytes[3] != p >> 24)
                    ++wrong;
            }
            EXPECT_EQ(wrong, 0) << c.what;
        }
        // Colour 9, bright blue, where its box is.
        std::vector<std::uint32_t> frame(static_cast<std::size_t>(Canvas::kWidth) *
                                         Canvas::kHeight);
        cases[0].draw(program, frame.data(), PixelOrder::Rgba);
        unsigned char blue[4];
        std::memcpy(blue, &frame[100 * Canvas::kWidth + 9 * 40 + 20], sizeof blue);
        EXPECT_EQ(std::vector<int>(blue, blue + 4), (std::vector<int>{0x60, 0x80, 0xFF, 0xFF}));
    });
}

}  // namespace

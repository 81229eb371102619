// A backend that composes only the rows the program drew on must show what a
// whole composition shows: every row an operation changes lies in DrawnRows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/Frame.h"
#include "console/backends/HeadlessConsole.h"

namespace {

using console::Canvas;
using console::Console;
using console::LineKind;

// The public using declaration lets the test read DrawnRows on its own console, and Shown() stands
// in for a backend that has just put the screen up: from there the record of drawn rows starts
// again.
struct Watched : console::HeadlessConsole {
    using Console::DrawnRows;
    void Shown() { MarkScreenShown(); }
};

using Frame = std::vector<std::uint32_t>;
// Composes with no row span, which makes this the reference that both the row comparison and the
// partial composition are held against.
Frame Whole(const Console& con) {
    Frame frame(Canvas::kWidth * Canvas::kHeight);
    console::ComposeFrame(con.GetCanvas(), con.GetText(), frame.data(), Canvas::kWidth);
    return frame;
}
// Row y is the half-open run of pixels from y * kWidth up to (y + 1) * kWidth; y must lie in 0 to
// kHeight - 1, or the comparison reads past the frames.
bool RowDiffers(const Frame& a, const Frame& b, int y) {
    return !std::equal(a.begin() + y * Canvas::kWidth, a.begin() + (y + 1) * Canvas::kWidth,
                       b.begin() + y * Canvas::kWidth);
}

TEST(DrawnRows, HoldEveryRowAnOperationChanges) {
    struct Case {
        const char* what;
        std::function<void(Console&)> draw;
    };
    // 3e9 is more than a 32-bit int holds (2147483647), so coordinates must be clipped while they
    // are still floats.
    constexpr float kFar = 3e9f;
    const Case cases[] = {
        {"a steep line", [](Console& c) { c.Line(10, 390, 300, 20, 14, LineKind::Line); }},
        {"a line off both edges",
         [](Console& c) { c.Line(-kFar, -kFar, kFar, kFar, 9, LineKind::Line); }},
        {"an outline", [](Console& c) { c.Line(50, 60, 200, 180, 12, LineKind::Outline); }},
        {"a filled box over the text",
         [](Console& c) { c.Line(0, 0, 639, 40, 3, LineKind::FilledBox); }},
        {"a disk over the top edge",
         [](Console& c) { c.Circle(320, 5, 30, 10, console::CircleMode::Draw); }},
        {"a disk larger than the canvas",
         [](Console& c) { c.Circle(320, 200, kFar, 11, console::CircleMode::Draw); }},
        {"an erased disk",
         [](Console& c) { c.Circle(100, 300, 20, 0, console::CircleMode::Erase); }},
        {"a text twice as tall", [](Console& c) { c.DrawText(40, 100, "ABC", 2, 2, 15); }},
        {"a text off the bottom", [](Console& c) { c.DrawText(40, 390, "\x8b\xca", 1, 3, 13); }},
        {"a print on the last row",
         [](Console& c) {
             c.Locate(70, 24);
             c.SetColor(6);
             c.Print("\x8b\xca\x93\xcb");  // 玉突: full width, cut at column 79
         }},
        {"a print over an old one",
         [](Console& c) {
             // Row 2 is even, so the grid has text there; the four blanks wipe its "Tama", a
             // change made by removing ink.
             c.Locate(0, 2);
             c.Print("    ", console::LineEnd::Stay);
         }},
        {"a mapping with y upward",
         [](Console& c) {
             c.SetCoordinates(0, 100, 100, 0);
             c.Line(10, 90, 90, 10, 5, LineKind::Line);
         }},
        {"the screen cleared", [](Console& c) { c.ClearScreen(); }},
    };
    for (const Case& c : cases) {
        Watched con;
        // Whatever a case draws goes through the Console that Run passes in, while the row record
        // is read from the same console as a Watched.
        con.Run([&](Console& program) {
            // Something everywhere to change: a ball, a grid of text.
            program.Circle(100, 300, 20, 10, console::CircleMode::Draw);
            for (int row = 0; row < 25; row += 2) {
                program.Locate(0, static_cast<float>(row));
                program.Print("Tamatsuki Tamatsuki");
            }
            // The order matters: take the old frame, mark it shown, draw, then take the new frame
            // and the span. Nothing may draw between the first two, or its rows would be missing
            // from both.
            const Frame before = Whole(program);
            con.Shown();
            // Were the rows of the setup still on record, the span would cover the text grid and a
            // case could pass without its own rows being recorded.
            EXPECT_TRUE(con.DrawnRows().Empty()) << c.what << ": nothing drawn once shown";
            c.draw(program);
            const Frame after = Whole(program);
            const console::RowSpan drawn = con.DrawnRows();
            int changed = 0, outside = 0, firstOutside = -1;
            for (int y = 0; y < Canvas::kHeight; ++y) {
                if (!RowDiffers(before, after, y)) continue;
                ++changed;
                // The span is half open: a changed row equal to drawn.end counts as outside.
                if (y >= drawn.first && y < drawn.end) continue;
                if (outside++ == 0) firstOutside = y;
            }
            // A case that changed nothing would pass the next check without testing anything.
            EXPECT_GT(changed, 0) << c.what << ": the case changes the screen";
            EXPECT_EQ(outside, 0) << c.what << ": changed rows outside [" << drawn.first << ", "
                                  << drawn.end << "), the first " << firstOutside;
            // Composing those rows alone over the old frame gives the new one.
            Frame partial = before;
            // Rows outside the span keep the pixels of the old frame, so equality shows both that
            // no changed row was left out and that composing a part yields the same pixels as
            // composing the whole.
            console::ComposeFrame(program.GetCanvas(), program.GetText(), partial.data(),
                                  Canvas::kWidth, drawn);
            EXPECT_TRUE(partial == after) << c.what;
        });
    }
}

}  // namespace

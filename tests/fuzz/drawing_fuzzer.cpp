// Lines, box outlines, filled boxes and disks of any coordinates, radius,
// colour and mode, under any mapping of the coordinates.
#include "FuzzInput.h"
#include "console/backends/HeadlessConsole.h"

// Reads the input as a series of drawing operations and runs them all on one console, so a change
// of coordinates can come before later shapes. There is no result to compare: a run passes when it
// ends without a crash or a sanitizer report. The loop ends because every pass takes at least the
// operation byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    console::HeadlessConsole con;
    con.Run([&](console::Console& c) {
        while (!in.Empty()) {
            const std::uint8_t op = in.Byte();
            // Separate declarators are initialised from left to right, so the same bytes give the
            // same values in every build.
            const float a = in.Float(), b = in.Float(), d = in.Float(), e = in.Float();
            const float colour = in.Float();
            switch (op % 6) {
                case 0:
                    c.Line(a, b, d, e, colour, console::LineKind::Line);
                    break;
                case 1:
                    c.Line(a, b, d, e, colour, console::LineKind::Outline);
                    break;
                case 2:
                    c.Line(a, b, d, e, colour, console::LineKind::FilledBox, in.Float());
                    break;
                case 3:
                    c.Circle(a, b, d, colour, console::CircleMode::Draw);
                    break;
                case 4:
                    c.Circle(a, b, d, colour, console::CircleMode::Erase);
                    break;
                default:
                    c.SetCoordinates(a, b, d, e);
                    break;
            }
        }
    });
    return 0;
}

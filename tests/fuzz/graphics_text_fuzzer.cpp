// Graphics text at any place, scale and colour, of any bytes.
#include "FuzzInput.h"
#include "console/backends/HeadlessConsole.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    console::HeadlessConsole con;
    con.Run([&](console::Console& c) {
        while (!in.Empty()) {
            const float x = in.Float(), y = in.Float(), sx = in.Float(), sy = in.Float();
            const float colour = in.Float();
            c.DrawText(x, y, in.Text(in.Byte() % 64 + 1), sx, sy, colour);
        }
    });
    return 0;
}

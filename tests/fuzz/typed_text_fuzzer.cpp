// Whatever a keyboard types, as UTF-8 of any bytes: it becomes keys of one
// code page 932 character each, never empty, never more than the queue holds.
#include <cstdlib>

#include "FuzzInput.h"
#include "console/Cp932.h"
#include "console/backends/HeadlessConsole.h"

namespace {

struct Keyboard : console::HeadlessConsole {
    void Type(std::string_view utf8) { QueueTypedText(utf8); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Keyboard keyboard;
    keyboard.Type(in.Text());
    if (keyboard.PendingKeys() > console::KeyQueue::kCapacity) std::abort();
    keyboard.Run([&](console::Console& c) {
        for (std::string key = c.ReadKey(); !key.empty(); key = c.ReadKey())
            if (console::DecodeCp932(key, 0).length != key.size()) std::abort();
    });
    return 0;
}

// Where no libpng is built for the target (the Windows cross build, whose
// tests would write a failing screen as a picture), no picture is written;
// the tests still say what failed.
#include "Png.h"

namespace console {

bool WritePng(const std::string&, const std::uint32_t*, int, int) {
    return false;
}

bool WriteScreenPng(const Console&, const std::string&) {
    return false;
}

}  // namespace console

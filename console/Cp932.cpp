#include "Cp932.h"

#include <iconv.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace console {
namespace {

// Converts what it can; returns false if some input could not be converted.
bool Convert(std::string_view utf8, std::string& out) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    bool complete = true;
    std::string input(utf8);
    char* in = input.data();
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char buffer[256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            complete = false;
            // Skip one whole UTF-8 character and go on.
            std::size_t skip = 1;
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return complete;
}

}  // namespace

std::string ToCp932(std::string_view utf8) {
    std::string out;
    if (!Convert(utf8, out)) {
        std::fprintf(stderr, "internal error: text not representable in code page 932\n");
        std::abort();
    }
    return out;
}

std::string Cp932FromTypedText(std::string_view utf8) {
    std::string out;
    Convert(utf8, out);
    return out;
}

}  // namespace console

// Prints the program's code page 932 mapping for cp932_reference.py: each
// code with what it reads back as, and each code point of the basic plane
// with the code it is typed as ("-" for none).
#include <cstdio>
#include <string>

#include "console/Cp932.h"

namespace {

std::string Utf8Of(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void PrintHex(const std::string& bytes) {
    if (bytes.empty()) std::fputs("-", stdout);
    for (unsigned char b : bytes) std::printf("%02X", b);
}

}  // namespace

int main() {
    for (int code = 0; code < 0x10000; ++code) {
        const bool two = code > 0xFF;
        if (two && (!console::IsLeadByte(code >> 8) || !console::IsTrailByte(code & 0xFF)))
            continue;
        std::string bytes = two ? std::string{static_cast<char>(code >> 8), static_cast<char>(code)}
                                : std::string(1, static_cast<char>(code));
        std::printf("D %04X ", code);
        PrintHex(console::Utf8FromCp932(bytes));
        std::printf("\n");
    }
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::printf("E %04X ", static_cast<unsigned>(cp));
        PrintHex(console::Cp932FromTypedText(Utf8Of(cp)));
        std::printf("\n");
    }
    return 0;
}

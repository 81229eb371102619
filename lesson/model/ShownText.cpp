#include "ShownText.h"

#include <cstdio>

#include "text/Utf8.h"

namespace lesson {
namespace {

// Format characters that turn or hide what stands around them: the
// bidirectional marks, embeddings, overrides and isolates, the zero-width
// ones, the line and paragraph separators and the byte order mark.
bool Invisible(char32_t cp) {
    return cp == 0x061C || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF ||
           (cp >= 0xFFF9 && cp <= 0xFFFB);
}

}  // namespace

std::string ShownText(const std::string& text) {
    std::string out;
    auto escape = [&](unsigned char c) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto point = text::CodePointAt(text, i);
        const bool valid = point.has_value();
        const char32_t cp = valid ? point->value : 0;
        const std::size_t length = valid ? point->length : 1;
        if (!valid) {
            escape(c);
            ++i;
        } else if (length == 1 && (c < 0x20 || c == 0x7F)) {
            escape(c);
            ++i;
        } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            escape(c);  // the C1 controls, U+0080 to U+009F
            escape(static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else if (Invisible(cp)) {
            char name[9];
            std::snprintf(name, sizeof name, "\\u%04X", static_cast<unsigned>(cp));
            out += name;
            i += length;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::string ShownExcerpt(std::string_view text, std::size_t characters) {
    std::size_t end = 0, counted = 0;
    while (end < text.size()) {
        // A character starts at any byte that does not continue one.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && counted++ == characters)
            break;
        ++end;
    }
    std::string shown = ShownText(std::string(text.substr(0, end)));
    if (end < text.size()) shown += "\xE2\x80\xA6";  // …
    return shown;
}

}  // namespace lesson

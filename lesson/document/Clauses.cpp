#include "Clauses.h"

namespace lesson::document {

std::string Clauses(const std::string& text) {
    if (text.find('|') != std::string::npos) return text;
    std::string out;
    bool marked = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(static_cast<unsigned char>(text[i]));
        const std::string character = text.substr(i, length);
        const std::string next = text.substr(i + length, 3);  // a Japanese character's UTF-8
        // A line breaks after a clause only: never at the spaces that stand
        // around letters and figures (「a が」「2 人」, kept as no-break
        // spaces), nor before 。 or 、.
        out += character == " " ? "\u00A0" : character;
        const bool ends = character == "、" || character == "。" || character == "）" ||
                          character == ")" || character == "」";
        if (ends && next != "。" && next != "、") {
            out += '|';
            marked = true;
            if (next[0] == ' ') ++i;  // a new line starts with its word
        }
        i += length;
    }
    return marked ? out : text;
}

std::string ClausesIn(const std::string& text, Language language) {
    return language == Language::Japanese ? Clauses(text) : text;
}

}  // namespace lesson::document

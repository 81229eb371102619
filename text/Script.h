// Which writing a character belongs to, as the packs' line breaking and the
// screen's words need to know: Japanese punctuation (、。「」 and the
// ideographic space) apart from kana and kanji, since a phrase is found in
// the one and a name kept whole with the other.
#pragma once

#include <string_view>

#include "text/Utf8.h"

namespace text {

enum class Script {
    Other,
    JapanesePunctuation,  // U+3000 to U+303F
    Kana,                 // hiragana and katakana
    Kanji,                // and the other CJK signs up to U+9FFF
};

constexpr Script ScriptOf(char32_t c) {
    if (c >= 0x3000 && c <= 0x303F) return Script::JapanesePunctuation;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Kana;
    if (c >= 0x3100 && c <= 0x9FFF) return Script::Kanji;
    return Script::Other;
}

// Kana or kanji: what a Japanese phrase is made of.
constexpr bool IsKanaOrKanji(char32_t c) {
    const Script s = ScriptOf(c);
    return s == Script::Kana || s == Script::Kanji;
}

// Japanese writing of any kind, punctuation too.
constexpr bool IsJapanese(char32_t c) {
    return ScriptOf(c) != Script::Other;
}

constexpr bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x3096;
}

// Katakana, with the long vowel mark (not the middle dot).
constexpr bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

// The same, of the character at `at` (Other where the bytes are no UTF-8).
constexpr char32_t CodePointOrNone(std::string_view text, std::size_t at) {
    const auto point = CodePointAt(text, at);
    return point ? point->value : 0;
}

}  // namespace text

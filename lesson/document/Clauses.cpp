#include "Clauses.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "Phrases.h"
#include "text/Script.h"
#include "words/PackWords.h"

namespace lesson::document {
namespace {

bool IsJapanese(std::string_view text, std::size_t i) {
    return i < text.size() && text::IsKanaOrKanji(text::CodePointOrNone(text, i));
}
bool IsKatakana(std::string_view text, std::size_t i) {
    return i < text.size() && text::IsKatakana(text::CodePointOrNone(text, i));
}

// A Japanese text, not an English one that names something in Japanese:
// more kana and kanji than Latin letters.
bool IsJapaneseText(std::string_view text) {
    int japanese = 0, latin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        japanese += IsJapanese(text, i);
        latin += std::isalpha(static_cast<unsigned char>(text[i])) != 0;
    }
    return japanese > latin;
}

// The packs' own words, which BudouX may not know (はね|返り): a line breaks
// around them, not inside.
std::vector<std::string_view> ReadKeptWords() {
    const words::PackWords& w = words::PackWordsIn(words::Language::Japanese);
    std::vector<std::string_view> kept = {w.width.c_str(),  w.height.c_str(), w.gcd.c_str(),
                                          w.lcm.c_str(),    w.corner.c_str(), w.bounces.c_str(),
                                          w.squares.c_str()};
    const std::string_view more = w.keptWhole;
    for (std::size_t start = 0; start < more.size();) {
        const std::size_t end = std::min(more.find('/', start), more.size());
        kept.push_back(more.substr(start, end - start));
        start = end + 1;
    }
    return kept;
}
const std::vector<std::string_view>& KeptWords() {
    static const std::vector<std::string_view> kept = ReadKeptWords();
    return kept;
}

}  // namespace

std::string Clauses(const std::string& text) {
    if (text.find('|') != std::string::npos || !IsJapaneseText(text)) return text;
    std::vector<std::size_t> starts = PhraseStarts(text);
    // A katakana word after kana or kanji starts a word of its own
    // (玉突き|シミュレーション), which BudouX may join.
    for (std::size_t i = 3; i < text.size();
         i += text::CharacterLength(static_cast<unsigned char>(text[i])))
        if (IsKatakana(text, i) && IsJapanese(text, i - 3) && !IsKatakana(text, i - 3))
            starts.push_back(i);
    for (std::string_view word : KeptWords())
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
            std::erase_if(starts, [&](std::size_t s) { return s > at && s < at + word.size(); });
    // A mark that opens a note (☆, ◇) stays with its first word.
    for (const char* mark : {"☆ ", "◇ "})
        if (text.rfind(mark, 0) == 0)
            std::erase_if(starts, [&](std::size_t s) { return s <= std::strlen(mark); });
    // A heading's colon ends a phrase ("☆ 思・判・表: …").
    for (std::size_t at = text.find(": "); at != std::string::npos; at = text.find(": ", at + 1))
        starts.push_back(at + 2);
    std::sort(starts.begin(), starts.end());
    // Before a space the break waits until after it: a line never starts with one.
    for (std::size_t& s : starts)
        while (s < text.size() && text[s] == ' ') ++s;
    std::string out;
    bool marked = false;
    for (std::size_t i = 0; i < text.size();) {
        if (i > 0 && std::find(starts.begin(), starts.end(), i) != starts.end()) {
            out += '|';
            marked = true;
        }
        const std::size_t length = text::CharacterLength(static_cast<unsigned char>(text[i]));
        if (text[i] == ' ')
            out += "\u00A0";
        else
            out.append(text, i, length);
        i += length;
    }
    return marked ? out : text;
}

}  // namespace lesson::document

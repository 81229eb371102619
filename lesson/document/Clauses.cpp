#include "Clauses.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Phrases.h"
#include "words/PackWords.h"

namespace lesson::document {
namespace {

bool HasJapanese(std::string_view text) {
    // Kana and kanji are three bytes in UTF-8, from E3 81 80 (U+3040) on.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead == 0xE3 && static_cast<unsigned char>(text[i + 1]) >= 0x81) ||
            (lead >= 0xE4 && lead <= 0xE9))
            return true;
    }
    return false;
}

// The packs' own words, which BudouX may not know (はね|返り): a line breaks
// around them, not inside.
std::vector<std::string_view> KeptWords() {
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

}  // namespace

std::string Clauses(const std::string& text) {
    if (text.find('|') != std::string::npos || !HasJapanese(text)) return text;
    std::vector<std::size_t> starts = PhraseStarts(text);
    for (std::string_view word : KeptWords())
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1))
            std::erase_if(starts, [&](std::size_t s) { return s > at && s < at + word.size(); });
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
        const std::size_t length = CharacterLength(static_cast<unsigned char>(text[i]));
        if (text[i] == ' ')
            out += "\u00A0";
        else
            out.append(text, i, length);
        i += length;
    }
    return marked ? out : text;
}

}  // namespace lesson::document

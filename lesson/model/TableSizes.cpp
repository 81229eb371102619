/*
 * Turns typed text into table sizes or one sentence of refusal. Each entry is brought to plain
 * figures and x, cut into words, and its loose sides joined (SizeWords); then each word is parsed
 * and checked against the sizes already taken. The first fault ends the reading.
 */
#include "TableSizes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>

#include "ShownText.h"
#include "TablePath.h"
#include "words/MakerWords.h"

namespace lesson {
namespace {

bool ParseSide(std::string_view text, int& side) {
    // Counted in bytes, which is why Plain must run first: a full-width figure takes three.
    if (text.empty() || text.size() > 2) return false;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // stop != end refuses "3a", whose first figure alone would parse; "-1" parses and falls to the
    // range. side is written only on success.
    if (error != std::errc() || stop != end || value < simulation::rules::kSmallestSide ||
        value > simulation::rules::kLargestModelled)
        return false;
    side = value;
    return true;
}

// Full-width figures and the other ways of writing × become 0–9 and x.
std::string Plain(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size();) {
        const std::string_view rest = word.substr(i);
        if (rest.size() >= 3 && rest.substr(0, 2) == "\xEF\xBC" &&
            static_cast<unsigned char>(rest[2]) >= 0x90 &&
            static_cast<unsigned char>(rest[2]) <= 0x99) {
            // The last byte carries the figure: ３ ends in 0x93, and 0x93 - 0x90 = 3.
            out += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));
            i += 3;
        } else if (rest.substr(0, 2) == "\xC3\x97") {  // ×
            out += 'x';
            i += 2;
        } else if (rest.substr(0, 3) == "\xEF\xBD\x98" || rest.substr(0, 3) == "\xEF\xBC\xB8") {
            out += 'x';  // ｘ, Ｘ
            i += 3;
        } else {
            // Anything else is copied byte by byte, so other characters come through whole and can
            // be quoted in the error.
            out += word[i++];
        }
    }
    return out;
}

// Two whole numbers on either side of an x, whatever their range.
bool LooksLikeASize(std::string_view token) {
    const std::size_t x = token.find_first_of("xX");
    if (x == std::string_view::npos || x == 0 || x + 1 == token.size()) return false;
    long a = 0, b = 0;
    const char* end = token.data() + token.size();
    // Only the stopping place is compared, not the error: from_chars passes over all the figures
    // of a number too large for a long, so that still counts as a size. "100x2" is thus told it is
    // out of range, "abc" that it is no size.
    return std::from_chars(token.data(), token.data() + x, a).ptr == token.data() + x &&
           std::from_chars(token.data() + x + 1, end, b).ptr == end;
}

// "3x2" (x or X), each side a whole number of one or two digits within the
// sides the lesson takes.
bool ParseSize(std::string_view text, int& width, int& height) {
    // Split at the first x, so "3x2x1" leaves "2x1" as the height, which ParseSide refuses. width
    // may already be set when the height fails.
    const std::size_t x = text.find_first_of("xX");
    return x != std::string_view::npos && ParseSide(text.substr(0, x), width) &&
           ParseSide(text.substr(x + 1), height);
}

// One entry's words: sizes apart by spaces, commas or new lines, "3 x 2" too
// (the spaces around an x join its sides).
std::vector<std::string> SizeWords(std::string_view typed) {
    const std::string text = Plain(typed);
    std::vector<std::string> tokens;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) tokens.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool wide = text.compare(i, 3, "\xE3\x80\x81") == 0 ||  // 、
                          text.compare(i, 3, "\xE3\x80\x80") == 0;    // the wide space
        if (!(wide || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',')) {
            word += c;
            continue;
        }
        // Both wide separators are three bytes: two skipped here, the third by the loop.
        if (wide) i += 2;
        flush();
    }
    flush();
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string t = tokens[i];
        // "3", "x", "2" grow to "3x" and then "3x2"; a following "4x5" stays apart, as neither
        // side of the gap is an x. flush drops empty words, so back() and front() always have a
        // character.
        while (i + 1 < tokens.size() &&
               (t.back() == 'x' || t.back() == 'X' || tokens[i + 1].front() == 'x' ||
                tokens[i + 1].front() == 'X'))
            t += tokens[++i];
        joined.push_back(t);
    }
    return joined;
}

// The sizes read so far are dropped, so an error never comes with a partial list.
TypedTables Refused(std::string sentence) { return {{}, std::move(sentence)}; }

}  // namespace

TypedTables ReadTypedTables(std::span<const std::string_view> entries, bool eachHoldsOne,
                            Language language) {
    const words::MakerWords& w = words::MakerWordsIn(language);
    TypedTables out;
    for (std::string_view entry : entries) {
        const std::vector<std::string> tokens = SizeWords(entry);
        // Without eachHoldsOne, blank text gives no sizes and no error, which the caller must tell
        // from a filled list.
        if (eachHoldsOne && tokens.empty()) return Refused(words::Format(w.notASize, ""));
        for (const std::string& token : tokens) {
            int width = 0, height = 0;
            if (!ParseSize(token, width, height))
                return Refused(LooksLikeASize(token)
                                   ? words::Format(w.outOfRange, ShownExcerpt(token),
                                                   std::to_string(simulation::rules::kSmallestSide),
                                                   std::to_string(simulation::rules::kLargestModelled))
                                   : words::Format(w.notASize, ShownExcerpt(token)));
            // Checked across all entries and by value: "03x2" repeats "3x2", while "2x3" is
            // another table.
            if (std::find(out.sizes.begin(), out.sizes.end(), std::pair{width, height}) !=
                out.sizes.end())
                return Refused(words::Format(w.twice, SizeName(width, height)));
            out.sizes.emplace_back(width, height);
            // Tested after adding, so exactly kMostTables pass and the next one is refused.
            if (out.sizes.size() > kMostTables)
                return Refused(words::Format(w.tooMany, std::to_string(kMostTables)));
        }
    }
    return out;
}

TypedTables ReadTypedTables(std::string_view typed, Language language) {
    return ReadTypedTables(std::span(&typed, 1), false, language);
}

}  // namespace lesson

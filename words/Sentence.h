// The rule every words table keeps, written once: a sentence is a constant
// that is not empty and holds exactly as many placeholders as its type says,
// so a table that leaves a sentence out, leaves it blank, or gives a
// language more or fewer placeholders than the field has fails to compile.
// A placeholder is {} (the next value) or {0} to {9} (that value), so that a
// language may put the values in an order of its own; a sentence numbers
// all its placeholders or none, and a numbered one names each value.
// Format takes exactly as many values as the sentence has placeholders.
// Braces stand in a sentence only as a placeholder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace words {

template <std::size_t Placeholders>
class Sentence {
  public:
    consteval Sentence(const char* text) : text_(text) {  // NOLINT: read as the literal it holds
        if (text == nullptr || *text == '\0') throw "a sentence of the words tables is empty";
        std::size_t next = 0;
        bool numbered = false, named[10] = {};
        for (const char* p = text; *p; ++p) {
            if (p[0] == '{' && p[1] == '}') {
                ++next;
                ++p;
            } else if (p[0] == '{' && p[1] >= '0' && p[1] <= '9' && p[2] == '}') {
                if (static_cast<std::size_t>(p[1] - '0') >= Placeholders)
                    throw "a placeholder names a value the sentence is not given";
                numbered = named[p[1] - '0'] = true;
                p += 2;
            } else if (*p == '{' || *p == '}') {
                throw "a brace in a sentence that is no placeholder";
            }
        }
        if (numbered && next > 0) throw "a sentence that numbers some placeholders and not others";
        for (std::size_t i = 0; numbered && i < Placeholders; ++i)
            if (!named[i]) throw "a sentence holds another number of placeholders";
        if (!numbered && next != Placeholders)
            throw "a sentence holds another number of placeholders";
    }
    constexpr const char* c_str() const { return text_; }
    constexpr operator const char*() const { return text_; }  // NOLINT
    operator std::string() const { return text_; }            // NOLINT

  private:
    const char* text_;
};

// A word or sentence with no value in it.
using Text = Sentence<0>;

namespace detail {
// The pattern with each placeholder replaced by its value; the pattern was
// checked when it was made to hold as many as there are values.
inline std::string Substitute(const char* pattern, const std::string_view* values) {
    std::string out;
    std::size_t next = 0;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '{' && p[1] == '}') {
            out += values[next++];
            ++p;
        } else if (p[0] == '{' && p[1] >= '0' && p[1] <= '9' && p[2] == '}') {
            out += values[p[1] - '0'];
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}
}  // namespace detail

// The sentence with each placeholder replaced by its value.
template <std::size_t N, class... Values>
requires(sizeof...(Values) == N && N > 0) std::string
    Format(const Sentence<N>& sentence, const Values&... values) {
    const std::string_view given[] = {std::string_view(values)...};
    return detail::Substitute(sentence.c_str(), given);
}

}  // namespace words

// The rule every words table keeps, written once: a sentence is a constant
// that is not empty and holds exactly as many placeholders ({}) as its type
// says, so a table that leaves a sentence out, leaves it blank, or gives a
// language more or fewer placeholders than the field has fails to compile.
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
        std::size_t found = 0;
        for (const char* p = text; *p; ++p) {
            if (p[0] == '{' && p[1] == '}') {
                ++found;
                ++p;
            } else if (*p == '{' || *p == '}') {
                throw "a brace in a sentence that is no placeholder";
            }
        }
        if (found != Placeholders) throw "a sentence holds another number of placeholders";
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
// The pattern with each {} replaced by the next value; the pattern was
// checked when it was made to hold as many as there are values.
inline std::string Substitute(const char* pattern, const std::string_view* values) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '{' && p[1] == '}') {
            out += *values++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
}  // namespace detail

// The sentence with each {} replaced by the next value.
template <std::size_t N, class... Values>
requires(sizeof...(Values) == N && N > 0) std::string
    Format(const Sentence<N>& sentence, const Values&... values) {
    const std::string_view given[] = {std::string_view(values)...};
    return detail::Substitute(sentence.c_str(), given);
}

}  // namespace words

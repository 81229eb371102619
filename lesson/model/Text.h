// A word or sentence of the lesson's tables. It has no default and must be
// given as a constant that is not empty, so a table that leaves a field out
// or blank fails to compile, and designated initialisers catch a field out
// of place.
#pragma once

#include <string>

namespace lesson {

class Text {
  public:
    consteval Text(const char* text) : text_(text) {  // NOLINT: read as the literal it holds
        if (text == nullptr || *text == '\0') throw "a text of the lesson is empty";
    }
    constexpr operator const char*() const { return text_; }  // NOLINT
    operator std::string() const { return text_; }            // NOLINT
    constexpr const char* c_str() const { return text_; }

  private:
    const char* text_;
};

}  // namespace lesson

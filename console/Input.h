// One thing the user gave the program, as a backend takes it from its
// platform: a key without a character of its own, text typed on the
// keyboard, or a press of a function key.
#pragma once

#include <cstdint>
#include <string>

namespace console {

struct Input {
    enum class Kind : std::uint8_t { Key, Typed, FunctionKey };
    Kind kind = Kind::Key;
    std::string text;  // a key's code page 932 text, or typed UTF-8
    int functionKey = 0;

    static Input Key(std::string text) { return {Kind::Key, std::move(text), 0}; }
    static Input Typed(std::string utf8) { return {Kind::Typed, std::move(utf8), 0}; }
    static Input FunctionKey(int key) { return {Kind::FunctionKey, {}, key}; }
};

// The texts of the keys that have no character of their own.
namespace keys {
inline const std::string kRight{'\x1c'};
inline const std::string kLeft{'\x1d'};
inline const std::string kUp{'\x1e'};
inline const std::string kDown{'\x1f'};
inline const std::string kReturn{'\r'};
inline const std::string kEscape{'\x1b'};
inline const std::string kBackspace{'\b'};
inline const std::string kTab{'\t'};
}  // namespace keys

}  // namespace console

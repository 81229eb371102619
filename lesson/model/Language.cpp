/*
 * Makes the same kinds of words as a Language value asks for, choosing between Japanese and
 * English inside each function; only the walls' names are looked up, through WordsFor. Format is
 * separate from the rest and fills values into a pattern.
 */
#include "Language.h"

#include "Words.h"

namespace lesson {

std::string CornerName(Corner corner, Language language) {
    const bool ja = language == Language::Japanese;
    switch (corner) {
        case Corner::TopRight:
            return ja ? "右上" : "top right";
        case Corner::TopLeft:
            return ja ? "左上" : "top left";
        case Corner::BottomRight:
            return ja ? "右下" : "bottom right";
        default:
            return ja ? "左下" : "bottom left";
    }
}

std::string WallName(Wall wall, Language language) {
    const Words& w = WordsFor(language);
    const char* name = wall == Wall::Top      ? w.top
                       : wall == Wall::Right  ? w.right
                       : wall == Wall::Bottom ? w.bottom
                                              : w.left;
    // The name becomes a std::string first, because two C strings cannot be joined with +.
    return language == Language::Japanese ? std::string(name) + "のかべ"
                                          : std::string(name) + " wall";
}

// Japanese has one form for every count and returns early. In English only 1 is singular, so none
// reads "0 bounces".
std::string BounceCount(std::size_t bounces, Language language) {
    if (language == Language::Japanese) return std::to_string(bounces) + " 回";
    return std::to_string(bounces) + (bounces == 1 ? " bounce" : " bounces");
}

std::string TableCount(std::size_t tables, Language language) {
    if (language == Language::Japanese) return std::to_string(tables) + " 台";
    return std::to_string(tables) + (tables == 1 ? " table" : " tables");
}

std::string SquareCount(int squares, Language language) {
    if (language == Language::Japanese) return std::to_string(squares);
    return std::to_string(squares) + (squares == 1 ? " square" : " squares");
}

std::string SizeName(long width, long height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

// Values are used in order: "{} of {}" with "2" and "5" gives "2 of 5". A {} left without a value
// is copied as it stands, and values left over are ignored. Inserted text is not searched again,
// so a {} inside a value stays.
std::string Format(const char* pattern, std::initializer_list<std::string> values) {
    std::string out;
    auto value = values.begin();
    for (const char* p = pattern; *p; ++p) {
        // Looking one character ahead stays within the string, since p[1] is at worst its closing
        // null.
        if (p[0] == '{' && p[1] == '}' && value != values.end()) {
            out += *value++;
            // Steps over the closing brace; the loop's own step passes the opening one.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace lesson

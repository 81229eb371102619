// What a screen reader is told of the program: what to say as it happens, and
// a description of the program's state that can be read again at any time.
// A backend that speaks asks its narrator at every present; the program's
// entry chooses the narrator, since only it knows what the screen means.
#pragma once

#include <string>
#include <string_view>

namespace console {

class Console;

class Narrator {
  public:
    virtual ~Narrator() = default;
    // Reads the console as it is now: true when there is something new to say,
    // or the description changed.
    virtual bool Update(const Console& console) = 0;
    // "" when nothing is new; otherwise one line each, joined by newlines (UTF-8).
    virtual const std::string& Said() const = 0;
    virtual const std::string& Description() const = 0;
    // What the program has done so far: a summary, the line said when the user
    // asks, then a line for each step of it, for a list to walk (UTF-8).
    virtual const std::string& Path() const = 0;
};

// What is said when the user asks for the path: its summary, which names
// each wall already, not every step again.
inline std::string_view PathSummary(std::string_view path) {
    return path.substr(0, path.find('\n'));
}

}  // namespace console

// Compiled with one CASE at a time: CASE 0 must compile, every other must
// not, since each leaves a text of a table out, blank or out of place.
#include "lesson/model/Text.h"

struct Table {
    lesson::Text heading;
    lesson::Text hint;
};

#if CASE == 0
constexpr Table kTable{.heading = "記録表", .hint = "調べた台を書きましょう。"};
#elif CASE == 1  // a field left out
constexpr Table kTable{.heading = "記録表"};
#elif CASE == 2  // a field left blank
constexpr Table kTable{.heading = "記録表", .hint = ""};
#elif CASE == 3  // two fields swapped
constexpr Table kTable{.hint = "調べた台を書きましょう。", .heading = "記録表"};
#elif CASE == 4  // filled by position
constexpr Table kTable{"記録表", nullptr};
#endif

int main() {
    return kTable.heading.c_str()[0] == '\0';
}

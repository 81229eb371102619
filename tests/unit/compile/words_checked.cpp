// Compiled with one CASE at a time: CASE 0 must compile; every other must be
// refused, for the reason its line in CMakeLists.txt names.
#include "words/FigureWords.h"
#include "words/Sentence.h"

struct Table {
    words::Text heading;
    words::Sentence<2> cannotWrite;  // {} the file, {} the cause
};

#if CASE == 0
constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{} を書き込めません: {}。"};
constexpr Table kEnglish{.heading = "Record", .cannotWrite = "cannot write {}: {}."};
// A language that puts the values in an order of its own.
constexpr Table kThird{.heading = "Registro", .cannotWrite = "{1}: não foi possível gravar {0}."};

#elif CASE == 1  // a sentence left out
constexpr Table kJapanese{.heading = "記録表"};
#elif CASE == 2  // a sentence left blank
constexpr Table kJapanese{.heading = "", .cannotWrite = "{} を書き込めません: {}。"};
#elif CASE == 3  // two sentences swapped
constexpr Table kJapanese{.cannotWrite = "{} を書き込めません: {}。", .heading = "記録表"};
#elif CASE == 4  // filled by position, one of them with nothing
constexpr Table kJapanese{nullptr, "{} を書き込めません: {}。"};
#elif CASE == 5  // a language with a placeholder fewer than the other
constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{} を書き込めません: {}。"};
constexpr Table kEnglish{.heading = "Record", .cannotWrite = "cannot write {}."};
#elif CASE == 7  // a brace that is no placeholder
constexpr Table kJapanese{.heading = "記録表 {", .cannotWrite = "{} を書き込めません: {}。"};
#elif CASE == 9  // a numbered placeholder past the values given
constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{2} を書き込めません: {1}。"};
#elif CASE == 10  // placeholders numbered and not
constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{1} を書き込めません: {}。"};
#elif CASE == 11  // numbered, a value left unnamed
constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{0} を書き込めません: {0}。"};
#elif CASE == 8  // a third language that leaves a table's sentence out
constexpr words::FigureWords kThird{.code = "ko", .topRight = "오른쪽 위"};
#endif

int main() {
#if CASE == 0
    return static_cast<int>(words::Format(kJapanese.cannotWrite, "a.pdf", "full").size() +
                            words::Format(kEnglish.cannotWrite, "a.pdf", "full").size());
#elif CASE == 6  // formatting with a value fewer than the sentence holds
    constexpr Table kJapanese{.heading = "記録表", .cannotWrite = "{} を書き込めません: {}。"};
    return static_cast<int>(words::Format(kJapanese.cannotWrite, "a.pdf").size());
#elif CASE == 8
    return kThird.code.c_str()[0];
#else
    return kJapanese.heading.c_str()[0];
#endif
}

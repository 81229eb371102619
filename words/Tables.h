// Each language's tables, for the files that give them and the functions
// that choose among them. A language is added by a folder of its own that
// gives every table whole; Choose takes each language's table.
#pragma once

#include <cstdlib>

#include "FigureWords.h"
#include "MakerWords.h"
#include "Messages.h"
#include "PackWords.h"
#include "TeacherProse.h"

namespace words {

namespace ja {
extern const FigureWords kFigureWords;
extern const PackWords kPackWords;
extern const TeacherProse kTeacherProse;
extern const Messages kMessages;
extern const MakerWords kMakerWords;
}  // namespace ja

namespace en {
extern const FigureWords kFigureWords;
extern const PackWords kPackWords;
extern const TeacherProse kTeacherProse;
extern const Messages kMessages;
extern const MakerWords kMakerWords;
}  // namespace en

// The table of the language, one given for each.
template <class Table>
const Table& Choose(Language language, const Table& japanese, const Table& english) {
    switch (language) {
        case Language::Japanese:
            return japanese;
        case Language::English:
            return english;
    }
    std::abort();  // no other value is made
}

}  // namespace words

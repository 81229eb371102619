// Each language's tables, for the files that give them and the functions
// that choose among them. A language is added by a folder of its own that
// gives every table whole; each table's In function names it.
#pragma once

#include "FigureWords.h"
#include "Messages.h"
#include "PackWords.h"
#include "TeacherProse.h"

namespace words {

namespace ja {
extern const FigureWords kFigureWords;
extern const PackWords kPackWords;
extern const TeacherProse kTeacherProse;
extern const Messages kMessages;
}  // namespace ja

namespace en {
extern const FigureWords kFigureWords;
extern const PackWords kPackWords;
extern const TeacherProse kTeacherProse;
extern const Messages kMessages;
}  // namespace en

}  // namespace words

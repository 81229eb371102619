/*
 * Gives each words table in the language asked for, as a reference to a constant, so nothing is
 * copied.
 */
#include "Tables.h"

namespace words {

// Japanese goes first in each call: both tables share a type, so swapped arguments would still
// compile.
const FigureWords& FigureWordsIn(Language language) {
    return Choose(language, ja::kFigureWords, en::kFigureWords);
}

const PackWords& PackWordsIn(Language language) {
    return Choose(language, ja::kPackWords, en::kPackWords);
}

const TeacherProse& TeacherProseIn(Language language) {
    return Choose(language, ja::kTeacherProse, en::kTeacherProse);
}

const Messages& MessagesIn(Language language) {
    return Choose(language, ja::kMessages, en::kMessages);
}

const MakerWords& MakerWordsIn(Language language) {
    return Choose(language, ja::kMakerWords, en::kMakerWords);
}

}  // namespace words

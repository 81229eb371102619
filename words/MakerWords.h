// What the teacher's pack maker on the page says of tables typed in, each
// one sentence.
#pragma once

#include "Language.h"
#include "Sentence.h"

namespace words {

struct MakerWords {
    Sentence<1> notASize;    // {} the word
    Sentence<3> outOfRange;  // {} the size, {} {} the sides taken
    Sentence<1> twice;       // {} the size
    Sentence<1> tooMany;     // {} the most a pack takes
    Text tooLong;            // what was typed is too long to read
    Sentence<1> made;        // {} the pages made
    // Its program could not be loaded: while the browser is online, and offline.
    Text notLoaded, notLoadedOffline;
};

const MakerWords& MakerWordsIn(Language language);

}  // namespace words

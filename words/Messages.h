// What tamatsuki-table says on its command line: the help and the messages
// of its errors, each one sentence, and the causes it gives when a file
// cannot be written.
#pragma once

#include "Language.h"
#include "Sentence.h"

namespace words {

// The operating system's refusals, in a few words each.
struct ErrorCauses {
    Text noSpace, quotaUsed, permission, isFolder, noFolder, notFolder, nameTooLong, tooLarge,
        readOnly, tooManyLinks, tooManyOpen, inUse, diskFailed, otherDisk, badName, readerGone,
        linkLeadsNowhere, outputClosed, noMemory;
    Sentence<2> other;  // {} the system's own words for it, {} its number
};

struct Messages {
    // {} {} the smallest table's sides, {} {} the largest the program runs,
    // {} {} the sides --size takes, {} the program's largest side, {} the most tables
    // --size names
    Sentence<8> help;
    Sentence<1> unknownArgument;  // {} the argument
    Sentence<1> missingValue;     // {} the flag
    Sentence<1> emptyPath;        // {} the flag
    Sentence<1> flagTwice;        // {} the flag
    Sentence<3> sameFile;         // {} {} the flags, {} the file
    Text csvWithFiles;
    Text badLanguage;
    Sentence<2> cannotWrite;        // {} the file, {} the cause
    Sentence<1> cannotWriteOutput;  // {} the cause
    Text fontMissing;
    Text badSourceDate;  // SOURCE_DATE_EPOCH is no count of seconds
    ErrorCauses causes;
};

const Messages& MessagesIn(Language language);

}  // namespace words

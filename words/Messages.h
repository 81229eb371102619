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
        linkLeadsNowhere;
    Sentence<1> other;  // {} the error's number
};

struct Messages {
    // {} {} the smallest table's sides, {} {} the largest the program runs,
    // {} {} the sides --size takes, {} the program's largest side
    Sentence<7> help;
    Sentence<1> unknownArgument;  // {} the argument
    Sentence<1> missingValue;     // {} the flag
    Sentence<1> emptyPath;        // {} the flag
    Sentence<1> flagTwice;        // {} the flag
    Sentence<3> sameFile;         // {} {} the flags, {} the file
    Text csvWithFiles;
    Sentence<2> badSize;  // {} {} the sides it takes
    Text badLanguage;
    Sentence<2> cannotWrite;        // {} the file, {} the cause
    Sentence<1> cannotWriteOutput;  // {} the cause
    Text fontMissing;
    Text badSourceDate;  // SOURCE_DATE_EPOCH is no count of seconds
    ErrorCauses causes;
};

const Messages& MessagesIn(Language language);

}  // namespace words

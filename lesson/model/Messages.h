// What tamatsuki-table says on its command line: the help and the messages
// of its errors, each one sentence.
#pragma once

#include "Language.h"
#include "Text.h"

namespace lesson {

struct Messages {
    Text help;
    Text unknownArgument;  // {} the argument
    Text missingValue;     // {} the flag
    Text emptyPath;        // {} the flag
    Text flagTwice;        // {} the flag
    Text sameFile;         // {} {} the flags, {} the file
    Text csvWithFiles;
    Text badSize;
    Text badLanguage;
    Text cannotWrite;        // {} the file, {} the cause
    Text cannotWriteOutput;  // {} the cause
    Text fontMissing;
};

const Messages& MessagesFor(Language language);

}  // namespace lesson

// Files the teacher's tool writes, whole or not at all (OutputFile), and
// why one could not be written, in one sentence of the pack's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lesson/model/FigureNames.h"

namespace lesson {

// What the operating system's error means, in a few words.
std::string ErrorCause(int error, Language language);
// Why a file could not be written, in one sentence naming it.
std::string WriteFailure(const std::string& file, int error, Language language);

struct FileToWrite {
    std::string path, bytes;
};
// Every file, or on an error none: all are written before any is put in
// place, so that a failure leaves their folders as they were. The error in
// one sentence; empty when all were written.
std::string WriteFiles(const std::vector<FileToWrite>& files, Language language);

}  // namespace lesson

// A pack or the answer pictures made and written as the teacher's tool
// makes and writes them: the error in one sentence, empty when written.
#pragma once

#include <string>
#include <vector>

#include "lesson/document/PackDocument.h"
#include "lesson/files/WrittenFiles.h"
#include "lesson/pdf/AnswerPictures.h"
#include "lesson/pdf/PdfPack.h"

namespace testing_support {

inline std::string WriteLessonPack(const std::string& file, lesson::Pack pack,
                                   const std::vector<lesson::TableOutcome>& tables,
                                   const std::vector<lesson::TableOutcome>& every,
                                   lesson::Language language) {
    const auto pdf =
        lesson::pdf::PdfOf(lesson::document::LessonPack(pack, tables, every, language));
    if (!pdf) return "cairo could not draw the pack";
    return lesson::WriteFiles({{file, *pdf}}, language);
}

inline std::string WriteAnswerPictures(const std::string& folder,
                                       const std::vector<lesson::TableOutcome>& tables,
                                       lesson::Language language) {
    const auto pictures = lesson::pdf::AnswerPictures(folder, tables, language);
    if (!pictures) return "cairo could not draw a picture";
    std::vector<lesson::FileToWrite> files;
    for (const auto& picture : *pictures) files.push_back({picture.path, picture.svg});
    return lesson::WriteFiles(files, language);
}

}  // namespace testing_support

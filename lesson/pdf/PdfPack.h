// A lesson pack's document as a PDF on A4, ready to print in black and
// white: every page numbered "n / N", the teacher's marked by a band at the
// top, nothing drawn within 10 mm of the paper's edge; with the document's
// title, language, outline and tagged structure (a section a page, each
// page's heading, its paragraphs), for screen readers. It writes no file.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "lesson/document/PackDocument.h"

namespace lesson::pdf {

// The PDF's bytes; nothing when cairo could not draw it whole. `made` dates
// it, so that the same pack makes the same bytes; without it, it is dated now.
std::optional<std::string> PdfOf(const document::Document& document,
                                 std::optional<std::time_t> made = std::nullopt);

// Whether the font the packs are set in is there, with the packs' characters.
bool HasLessonFont();

}  // namespace lesson::pdf

// What cairo cannot write into a PDF's catalog: the document's language, for
// screen readers and hyphenation, and that viewers show its title rather
// than its file name. The file is rewritten through qpdf.
#pragma once

#include <optional>
#include <string>

namespace lesson {

// The PDF with both set; nothing when it cannot be read as a PDF.
std::optional<std::string> WithLanguageAndTitleShown(const std::string& pdf,
                                                     const std::string& language);

}  // namespace lesson

// What cairo cannot write into a PDF: the document's language, for screen
// readers and hyphenation, that viewers show its title rather than its file
// name, its title and language as XMP metadata too, and each figure's words
// for a screen reader. The file is rewritten through qpdf.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lesson {

// The PDF with them set, the figures' words given to its Figure elements in
// the order of its structure; nothing when it cannot be read as a PDF.
std::optional<std::string> WithCatalogAndFiguresSet(const std::string& pdf,
                                                    const std::string& title,
                                                    const std::string& language,
                                                    const std::vector<std::string>& figures);

}  // namespace lesson

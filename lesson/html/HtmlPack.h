// A lesson pack as the page shows and prints it: each of the document's
// pages a sheet of A4 (the same pages, blocks, words and figures as the
// PDF), the figures as SVG drawn from the model with text alternatives from
// it, Japanese lines broken between phrases. The sheets' look is the page's
// stylesheet's (web/lesson-pack.css); a column's width stands in data-width
// (millimetres), for the page to set, as its policy allows no style
// attribute.
#pragma once

#include <string>

#include "lesson/document/PackDocument.h"

namespace lesson::html {

std::string SheetsOf(const document::Document& document);

}  // namespace lesson::html

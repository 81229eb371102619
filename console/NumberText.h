// The decimal text of a number as the console's programs get it: a blank
// before a number that is not negative, a whole number below a billion in
// full, any other in six significant digits as C's %g writes it (" 1.5",
// "-0.333333", " 1e+09", " inf"). Written without printf, whose floating-point
// half would be the largest part of the page's program.
#pragma once

#include <string>

namespace console {

std::string NumberText(float number);

}  // namespace console

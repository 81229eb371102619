// The local time of day as the console shows it: hh:mm:ss.
#pragma once

#include <string>

namespace console {

std::string LocalTimeOfDay();

}  // namespace console

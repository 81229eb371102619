/*
 * Reads the system clock and formats it in the local time zone, zero-padded, such as 09:05:07.
 */
#include "TimeOfDay.h"

#include <ctime>

namespace console {

std::string LocalTimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace console

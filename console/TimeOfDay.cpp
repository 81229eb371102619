/*
 * Reads the system clock, converts it to local time and writes hour, minute and second as two
 * digits each, so 9:05:07 gives 09:05:07.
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
    std::string text;
    for (int part : {local.tm_hour, local.tm_min, local.tm_sec}) {
        if (!text.empty()) text += ':';
        text += static_cast<char>('0' + part / 10);
        text += static_cast<char>('0' + part % 10);
    }
    return text;
}

}  // namespace console

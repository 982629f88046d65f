#pragma once
// Clock texts of a number of seconds.

#include <string>

namespace Ostrel {

class FormatUtil {
public:
    // "h:mm:ss" with the total hours (days included): 90061 gives "25:01:01".
    static std::string M_timeStringToHours(int iTick);
    // "mm:ss" of the minutes and seconds within the hour: 3725 gives "02:05".
    static std::string M_timeStringToMinutes(int iTick);
};

}  // namespace Ostrel

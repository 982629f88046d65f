/*
 * Builds time-stamped log text in two ways: as a single line wrapped in a colour tag and returned
 * to the caller, or as plain lines appended to the buffer `sb`, which grows until it is cleared.
 * Both take their stamp from the clock behind `now_`.
 */
#include "framework/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace Ostrel::Framework {

std::string Log::LocalStamp() {
    const Clock::time_point now = now_();
    const std::time_t seconds = Clock::to_time_t(now);
    std::tm local{};
    // `localtime_r` fills the local struct, so no static buffer is shared between threads.
    localtime_r(&seconds, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // Before the epoch the remainder is negative: -250 becomes 750, which keeps the field at three
    // digits.
    if (ms < 0) ms += 1000;
    char text[64];
    // `tm` counts years from 1900 and months from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return text;
}

std::string Log::ColoredLine(E_LogColor _color, const std::string& _packed) {
    const char* open = "";
    switch (_color) {
        case E_LogColor::red:
            open = "<color=#C86400FF>";
            break;
        case E_LogColor::green:
            open = "<color=#00FF21FF>";
            break;
        case E_LogColor::blue:
            open = "<color=#0099FFFF>";
            break;
    }
    std::string line = open;
    line += _packed;
    line += "  ";
    line += LocalStamp();
    line += " </color>";
    return line;
}

void Log::M_log(const std::string& _msg, bool _suffix_time) {
    sb += _msg;
    if (_suffix_time) {
        sb += ' ';
        sb += LocalStamp();
    }
    sb += '\n';
}

void Log::M_clearLog() {
    sb.clear();
}

}  // namespace Ostrel::Framework

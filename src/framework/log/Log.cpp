/*
 * Formats coloured, time-stamped lines for the sink and separately collects plain text in a static
 * buffer that grows with each M_log until M_clearLog empties it. M_save writes a copy of that
 * buffer behind a length prefix, so saving twice without clearing writes the earlier text again.
 */
#include "framework/log/Log.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/io/File.h"
#include "engine/time/DateTime.h"

namespace Ostrel::Framework {

std::string Log::LocalStamp() {
    return engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss:fff");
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

std::string Log::local_asset_root_url_persistent() {
    return engine::Application::persistentDataPath() + "/";
}

void Log::M_save() {
    const std::string path = local_asset_root_url_persistent() + "mo_projgect_log.txt";
    std::string bytes;
    bytes.reserve(sb.size() + 5);
    // Emits the byte count seven bits at a time, lowest group first, with the high bit set on
    // every byte but the last. A size of 300 gives 0xAC 0x02; an empty buffer still gives a single
    // zero byte.
    for (std::size_t n = sb.size();; n >>= 7) {
        if (n < 0x80) {
            bytes += static_cast<char>(n);
            break;
        }
        bytes += static_cast<char>((n & 0x7F) | 0x80);
    }
    bytes += sb;
    // Replaces any earlier file atomically.
    std::string error;
    // The file call reports failure through its result and `error`, which is turned into an
    // exception here.
    if (!engine::File::WriteAllText(path, bytes, &error))
        throw std::runtime_error("Log: cannot save " + path + ": " + error);
}

}  // namespace Ostrel::Framework

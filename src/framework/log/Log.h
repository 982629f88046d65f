#pragma once
// The framework's logging facade. Callers hand it any number of values; it
// joins their text forms with "," (a null gives empty text, no values give
// empty text) and passes the line to the one installed sink. Without a sink
// every call does nothing and the values are not even turned into text.
//
// Log also keeps an in-memory text buffer (M_log, M_clearLog) that M_save
// writes to "mo_projgect_log.txt" in the persistent data folder.
//
// Main thread only: the sink is installed once at start-up, before any worker
// thread runs.

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/log/ILog.h"
#include "framework/values/ValueText.h"

namespace Ostrel::Framework {

struct LogTestAccess;

enum class E_LogColor : std::int32_t { red = 0, green = 1, blue = 2 };

namespace detail {
// True for a single argument that is an exception: that call hands the
// exception itself to the sink rather than a packed text.
template <class... Args>
inline constexpr bool kIsOneException = sizeof...(Args) == 1 &&
                                        (std::derived_from<std::remove_cvref_t<Args>, std::exception> && ...);
}  // namespace detail

class Log {
public:
    Log() = delete;

    // The installed sink; none at start. The start-up component may set it
    // directly or through M_config.
    static inline std::shared_ptr<ILog> log;

    static void M_config(std::shared_ptr<ILog> _log) { log = std::move(_log); }

    template <class... Args>
    static void M_info(const Args&... _args) {
        if (log) log->M_info(M_pack(_args...));
    }
    template <class... Args>
    static void M_warn(const Args&... _args) {
        if (log) log->M_warn(M_pack(_args...));
    }
    template <class... Args>
    static void M_error(const Args&... _args) {
        if (log) log->M_error(M_pack(_args...));
    }
    template <class... Args>
    static void M_special(const Args&... _args) {
        if (log) log->M_special(M_pack(_args...));
    }

    // A coloured info line: "<color=#RRGGBBAA>" + packed text + two blanks +
    // the local time "yyyy-MM-dd HH:mm:ss:fff" + " </color>".
    template <class... Args>
    static void M_info(E_LogColor _color, const Args&... _args) {
        if (log) log->M_info(ColoredLine(_color, M_pack(_args...)));
    }

    static void M_exception(const std::exception& _exception) {
        if (log) log->M_exception(_exception);
    }
    // An exception whose message is the packed text.
    template <class... Args>
    requires(!detail::kIsOneException<Args...>) static void M_exception(const Args&... _args) {
        if (log) M_exception(std::runtime_error(M_pack(_args...)));
    }

    template <class... Args>
    static std::string M_pack(const Args&... _args) {
        return ValueText::Join(",", _args...);
    }

    // Appends `_msg` and a line break to the buffer; with `_suffix_time` a
    // blank and the local time "yyyy-MM-dd HH:mm:ss:fff" go before the break.
    static void M_log(const std::string& _msg, bool _suffix_time);
    static void M_clearLog();
    // Writes the whole buffer to the log file as one length-prefixed UTF-8
    // text (7-bit variable-length byte count, then the bytes), replacing any
    // earlier file. The buffer keeps its text. Throws when the file cannot be
    // written.
    static void M_save();

    // The persistent data folder followed by "/".
    static std::string local_asset_root_url_persistent();

private:
    static std::string ColoredLine(E_LogColor _color, const std::string& _packed);

    friend struct LogTestAccess;

    // "yyyy-MM-dd HH:mm:ss:fff" in local time.
    static std::string LocalStamp();

    static inline std::string sb;
};

}  // namespace Ostrel::Framework

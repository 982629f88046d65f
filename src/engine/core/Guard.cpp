/*
 * Turns a caught exception into one log line. ExceptionText rethrows it inside its own try block
 * to reach its type, and LogCaught puts the context in front.
 */
#include "engine/core/Guard.h"

namespace engine {

std::string ExceptionText(const std::exception_ptr& error) {
    // A null pointer must not reach the rethrow, which requires a real exception.
    if (!error) return "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogCaught(std::string_view context, const std::exception_ptr& error, LogLevel level) {
    std::string line(context);
    if (!line.empty()) line += ": ";
    line += ExceptionText(error);
    Debug::Write(level, line);
}

}  // namespace engine

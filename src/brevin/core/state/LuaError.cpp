/*
 * Joins message and traceback into the what() text, and splits a handler's text back into the two.
 */
#include "brevin/core/state/LuaError.h"

#include <utility>

namespace brevin {

namespace {
std::string Joined(const std::string& message, const std::string& traceback) {
    if (traceback.empty()) return message;
    return message + "\n" + traceback;
}
}  // namespace

// The base is built first, so Joined reads both strings before they are moved from.
LuaError::LuaError(std::string message, std::string traceback)
    : std::runtime_error(Joined(message, traceback)),
      message_(std::move(message)),
      traceback_(std::move(traceback)) {}

LuaError LuaError::FromHandlerText(std::string text) {
    static constexpr std::string_view kMark = "\nstack traceback:";
    auto pos = text.find(kMark);
    if (pos == std::string::npos) return LuaError(std::move(text), std::string());
    // Skips the newline that Joined puts back.
    return LuaError(text.substr(0, pos), text.substr(pos + 1));
}

}  // namespace brevin

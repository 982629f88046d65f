#pragma once
// A Lua error that reached C++: the Lua message and, when the error came from a
// protected call, the Lua traceback at the point of the error.

#include <stdexcept>
#include <string>

namespace brevin {

class LuaError : public std::runtime_error {
public:
    LuaError(std::string message, std::string traceback);
    explicit LuaError(const std::string& message) : LuaError(message, std::string()) {}

    const std::string& message() const { return message_; }
    const std::string& traceback() const { return traceback_; }

    // Splits the text a traceback handler produced ("msg\nstack traceback:\n...").
    static LuaError FromHandlerText(std::string text);

private:
    std::string message_;
    std::string traceback_;
};

}  // namespace brevin

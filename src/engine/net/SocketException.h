#pragma once
// The error of a socket operation: the system's error code and its message.

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

class SocketException : public std::runtime_error {
public:
    explicit SocketException(std::error_code code) : std::runtime_error(code.message()), code_(code) {}
    SocketException(std::error_code code, const std::string& message)
        : std::runtime_error(message), code_(code) {}

    std::error_code code() const { return code_; }

private:
    std::error_code code_;
};

}  // namespace engine

#pragma once
// Checks on address texts.

#include <string_view>

namespace engine {

class Uri {
public:
    // A well-formed absolute address: a scheme (a letter, then letters, digits, "+", "-" or "."),
    // ":", and a non-empty rest without blanks or control characters; "http", "https" and "ftp"
    // need "//" and a host. "ui/icon", "icon.png" and "C:" are not absolute addresses.
    static bool IsWellFormedAbsolute(std::string_view text);
};

}  // namespace engine

#pragma once
// A fault in the content source or the options: the message names the file
// or option at fault. The tool prints it and exits with a non-zero status.

#include <stdexcept>
#include <string>

namespace DravikContent {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace DravikContent

#pragma once
// Thrown when code reaches through a handle whose object was destroyed (or was
// never set). The Lua runtime turns it into a Lua error with the same message.

#include <stdexcept>
#include <string>

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    MissingReferenceError(std::string typeName, bool neverAssigned);
    const std::string& typeName() const { return typeName_; }

private:
    std::string typeName_;
};

}  // namespace engine

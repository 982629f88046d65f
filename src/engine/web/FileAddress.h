#pragma once
// The file:// address of a plain path. A plain path is taken as it is written: the characters
// that an address reads as escapes, query or fragment ("%", "?", "#") are escaped, so that the
// web client's file reader opens exactly the named file.

#include <string>
#include <string_view>

namespace engine {

std::string FileAddress(std::string_view path);

}  // namespace engine

#pragma once
// Files packaged inside the app (the streaming-assets folder). Paths are
// relative to that folder and pass the safe-path check; a refused or missing
// path reads as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SafePath.h"

namespace engine {

class PackagedFile {
public:
    // Full path of a packaged file, or the reason it was refused.
    static SafePathResult Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relative,
                                                                 std::string* error = nullptr);
    static std::optional<std::string> ReadAllText(std::string_view relative, std::string* error = nullptr);
};

}  // namespace engine

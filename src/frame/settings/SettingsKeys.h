#pragma once
// The sections and keys the deployment settings file may hold. A section or a
// key that no reader knows is most likely a typing mistake, which would leave
// the value it meant at its default without a word: each one is a warning
// naming the file and the nearest known name.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace DravikGame {

struct SettingsSectionKeys {
    const char* section;
    std::initializer_list<const char*> keys;
};

class SettingsKeys {
public:
    // One warning text per unknown section or key of `settings` (an object),
    // in the file's order, each naming `file` and the nearest known name.
    static std::vector<std::string> Unknown(const nlohmann::json& settings,
                                            std::span<const SettingsSectionKeys> known,
                                            std::string_view file);
    // The known name nearest to `name` (fewest edits, case ignored); "" when
    // none is close enough to be a likely mistake.
    static std::string Nearest(std::string_view name, std::span<const std::string_view> known);
};

}  // namespace DravikGame

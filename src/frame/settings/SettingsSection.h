#pragma once
// The sections of the deployment settings file (`--settings`): every reader of
// that file finds its section here, so a missing section and a malformed one
// are handled alike everywhere.

#include <nlohmann/json.hpp>

namespace DravikGame {

class SettingsSection {
public:
    // The object of the section `name`, or null when the file has none (which
    // is fine: the defaults stay). A section that is not an object is an error
    // line naming the section, sets ok to false and gives null.
    static const nlohmann::json* Find(const nlohmann::json& settings, const char* name, bool& ok);
    // The entry `key` of a section, or null when it is absent.
    static const nlohmann::json* Entry(const nlohmann::json& section, const char* key);
};

}  // namespace DravikGame

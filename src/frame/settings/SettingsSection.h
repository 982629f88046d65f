#pragma once
// The deployment settings file (`--settings`, and the content tool's
// `--settings`) and its sections: the file is read here, by the player and the
// content tool alike, and every reader of it finds its section here, so a
// missing section and a malformed one are handled alike everywhere.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace DravikGame {

class SettingsSection {
public:
    // The file read whole (a regular file only) and parsed with the engine's
    // JSON reader. The parser's text is never kept: the file holds secrets.
    struct File {
        bool readable = false;  // false: `error` is the read error
        std::string error;
        nlohmann::json doc;  // an object when the file is a settings file
        bool ok() const { return readable && doc.is_object(); }
    };
    static File Read(const std::filesystem::path& file);

    // The object of the section `name`, or null when the file has none (which
    // is fine: the defaults stay). A section that is not an object is an error
    // line naming the section, sets ok to false and gives null.
    static const nlohmann::json* Find(const nlohmann::json& settings, const char* name, bool& ok);
    // The entry `key` of a section, or null when it is absent.
    static const nlohmann::json* Entry(const nlohmann::json& section, const char* key);
};

}  // namespace DravikGame

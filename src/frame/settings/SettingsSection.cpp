/*
 * Reads a settings file into a JSON document and looks up sections and entries in it, handing out
 * pointers into that document instead of copies.
 */
#include "frame/settings/SettingsSection.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/io/File.h"

namespace DravikGame {

SettingsSection::File SettingsSection::Read(const std::filesystem::path& file) {
    File read;
    const auto text = engine::File::ReadAllText(file.string(), &read.error);
    // On a read error doc stays null, so ok() is false.
    if (!text) return read;
    read.readable = true;
    read.doc = engine::JsonReader::Parse(*text);
    return read;
}

const nlohmann::json* SettingsSection::Find(const nlohmann::json& settings, const char* name, bool& ok) {
    if (!settings.is_object()) return nullptr;
    const auto it = settings.find(name);
    if (it == settings.end()) return nullptr;
    if (!it->is_object()) {
        engine::Debug::LogError(std::string(name) + " settings must be an object");
        // The flag is only ever cleared here, so one flag can collect the result of several
        // lookups.
        ok = false;
        return nullptr;
    }
    // Valid only while the caller's document lives and the section stays in it.
    return &*it;
}

const nlohmann::json* SettingsSection::Entry(const nlohmann::json& section, const char* key) {
    const auto it = section.find(key);
    return it == section.end() ? nullptr : &*it;
}

}  // namespace DravikGame

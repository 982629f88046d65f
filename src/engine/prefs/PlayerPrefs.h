#pragma once
// The player preferences: a typed store in the file "playerprefs.json" of the
// persistent data folder (Application::persistentDataPath), opened on first
// use. Values change in memory; `Save` writes them atomically. Main thread
// only.

#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "playerprefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False (and an error log line) when the file could not be written; the
    // values stay in memory.
    static bool Save();

    // Drops what is in memory and reads the file again from the current
    // persistent folder, as a restart of the app would.
    static void Reload();

private:
    static PrefsStore& Store();
};

}  // namespace engine

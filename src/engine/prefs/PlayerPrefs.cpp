/*
 * Holds the single PrefsStore of the process and sends the typed calls to it through Store(). That
 * method opens the store on first use and again when the persistent folder differs from the
 * remembered one, so callers need no opening step. Reload replaces the store even when the folder
 * is unchanged.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

namespace {

std::unique_ptr<PrefsStore> g_store;
std::string g_folder;  // the persistent folder g_store was opened in

// An empty folder must give an empty path, which PrefsStore takes as memory only; plain joining
// would point at the filesystem root.
std::string FileIn(const std::string& folder) {
    return folder.empty() ? std::string() : folder + "/" + PlayerPrefs::kFileName;
}

}  // namespace

// The reference ends when the folder changes or Reload runs, so it is fetched anew for each call.
PrefsStore& PlayerPrefs::Store() {
    const std::string& folder = Application::persistentDataPath();
    if (!g_store || g_folder != folder) {
        // The persistent folder changed (a test fixture): values not yet saved
        // to the old folder are dropped.
        if (g_store && g_store->dirty())
            Debug::LogWarning("PlayerPrefs: unsaved values of " + g_store->filePath() + " dropped");
        g_folder = folder;
        g_store = std::make_unique<PrefsStore>(FileIn(folder));
    }
    return *g_store;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

// Unsaved values are dropped here without the warning that Store() logs.
void PlayerPrefs::Reload() {
    g_folder = Application::persistentDataPath();
    g_store = std::make_unique<PrefsStore>(FileIn(g_folder));
}

}  // namespace engine

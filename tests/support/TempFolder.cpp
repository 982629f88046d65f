/*
 * Creates and deletes temporary folders for tests and redirects the engine's paths into one.
 * AppFolders holds its TempFolder as a member, so the folder already exists when the constructor
 * body runs and is deleted only after the destructor body has reset the settings.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dravik-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    // For "a/b.txt" this creates "a"; folders that already exist are no error.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

namespace {

void ResetPlatform() {
    engine::Application::ResetToDefaults();
    engine::SystemInfo::ResetToDefaults();
    engine::Screen::ResetToDefaults();
    engine::Input::Reset();
}

}  // namespace

AppFolders::AppFolders() {
    ResetPlatform();
    for (const auto& dir : {persistent(), cache(), packaged(), builtin()})
        std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(persistent());
    engine::Application::SetTemporaryCachePath(cache());
    engine::Application::SetStreamingAssetsPath(packaged());
    engine::Application::SetDataPath(root_ / "app");
    engine::Resources::SetRoot(builtin());
    // Reload comes after the paths are set, so it runs with the fresh folders in place.
    engine::PlayerPrefs::Reload();
}

AppFolders::~AppFolders() {
    ResetPlatform();
    engine::Resources::SetRoot({});
    engine::PlayerPrefs::Reload();
}

}  // namespace testsupport

/*
 * Works out the four folders and passes them to the engine. Defaults come first, TakeOption
 * overwrites single fields, and Apply makes the paths absolute and publishes them. Until Apply
 * runs, the fields hold the text as given, which may be relative to the working directory.
 */
#include "player/PlayerFolders.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/io/Directory.h"
#include "engine/resources/Resources.h"

namespace {

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME, the
// data call gives /home/u/.local/share/dravik.
std::string UserFolder(const char* xdgVariable, const char* homeRelative) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/dravik";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/" + homeRelative + "/dravik";
    return ".dravik";
}

// Also folds "." and ".." by text alone, without resolving symbolic links. If the working
// directory cannot be read, the path comes back unchanged.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

// The size test keeps the root "/" from becoming an empty path.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

PlayerFolders PlayerFolders::Defaults() {
    std::string share = UserFolder("XDG_DATA_HOME", ".local/share");
    return PlayerFolders{share + "/data", UserFolder("XDG_CACHE_HOME", ".cache"), share + "/packaged",
                         share + "/builtin"};
}

// Leaves i on the value, so the caller's own ++i moves to the next option. An option without a
// value also returns false and changes nothing.
bool PlayerFolders::TakeOption(int argc, char** argv, int& i) {
    std::string_view arg = argv[i];
    std::string* target = arg == "--data"        ? &data
                          : arg == "--cache"     ? &cache
                          : arg == "--packaged"  ? &packaged
                          : arg == "--resources" ? &resources
                                                 : nullptr;
    if (!target || i + 1 >= argc) return false;
    *target = argv[++i];
    return true;
}

// Has to name the same options as TakeOption, since the caller uses it to check for a missing
// value first.
bool PlayerFolders::TakesValue(std::string_view arg) {
    return arg == "--data" || arg == "--cache" || arg == "--packaged" || arg == "--resources";
}

bool PlayerFolders::HasBuildSettings() const {
    // With an error code, an unreadable folder counts as having no settings instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(resources) / "BuildServerSettings.json",
                                            ec);
}

bool PlayerFolders::Apply() const {
    std::string dataAbs = WithoutTrailingSlash(Absolute(data));
    std::string cacheAbs = WithoutTrailingSlash(Absolute(cache));
    std::string packagedAbs = WithoutTrailingSlash(Absolute(packaged));
    // Both folders are made before any path is published, so a failure leaves the engine's paths
    // untouched. The packaged and resources folders are not created.
    for (const auto& folder : {dataAbs, cacheAbs}) {
        std::string error;
        if (!engine::Directory::CreateDirectory(folder, &error)) {
            std::cerr << "dravik: " << error << "\n";
            return false;
        }
    }
    engine::Application::SetPersistentDataPath(dataAbs);
    engine::Application::SetTemporaryCachePath(cacheAbs);
    engine::Application::SetStreamingAssetsPath(packagedAbs);
    // This relies on the slash having been removed: the parent of "/x/packaged" is "/x", but that
    // of "/x/packaged/" would be "/x/packaged".
    engine::Application::SetDataPath(std::filesystem::path(packagedAbs).parent_path().string());
    engine::Resources::SetRoot(WithoutTrailingSlash(Absolute(resources)));
    return true;
}

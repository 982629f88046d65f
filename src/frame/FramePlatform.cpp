#include "frame/FramePlatform.h"

#include <utility>

namespace {
std::string g_appVersion = "1.0.0";
std::string g_dataPath;
std::filesystem::path g_builtinFolder;
}  // namespace

const std::string& FramePlatform::AppVersion() {
    return g_appVersion;
}
void FramePlatform::SetAppVersion(std::string version) {
    g_appVersion = std::move(version);
}

const std::string& FramePlatform::ApplicationDataPath() {
    return g_dataPath;
}
void FramePlatform::SetApplicationDataPath(std::string path) {
    g_dataPath = std::move(path);
}

const std::filesystem::path& FramePlatform::BuiltinResourcesFolder() {
    return g_builtinFolder;
}
void FramePlatform::SetBuiltinResourcesFolder(std::filesystem::path folder) {
    g_builtinFolder = std::move(folder);
}

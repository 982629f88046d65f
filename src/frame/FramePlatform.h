#pragma once
// The few platform facts the app constants and build settings need: the running
// app version, the application data path and the built-in resources folder.
// Set by the player and by tests; read by AppConst and BuildServerSettings.

#include <filesystem>
#include <string>

class FramePlatform {
public:
    static const std::string& AppVersion();
    static void SetAppVersion(std::string version);

    static const std::string& ApplicationDataPath();
    static void SetApplicationDataPath(std::string path);

    static const std::filesystem::path& BuiltinResourcesFolder();
    static void SetBuiltinResourcesFolder(std::filesystem::path folder);
};

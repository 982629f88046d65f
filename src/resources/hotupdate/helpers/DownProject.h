#pragma once
// Downloads a newer Android app package (APK) into the persistent data folder
// and hands it to the system package installer, showing its progress in the
// scene's "TipsText" text. A manager component of "root"; only the test entry
// `Test` starts a download, and none of it is reachable from Lua.
//
//     manager->Begin("https://downloads.example.com/game.apk", "com.example.game", true);
//     // "下载中，请稍后......", then "下载完成", the file
//     // <persistent>/com.example.game.apk, the installer, "安装完成"
//
// The package name becomes a file name: only one segment of package-name
// characters (letters, digits, "_" and inner ".") is accepted; any other name
// is refused with an error line and nothing is fetched, written or installed.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace DravikGame {

class DownProject : public engine::Behaviour {
public:
    // The scene object whose text element shows the progress.
    static constexpr const char* TipsTextName = "TipsText";
    static constexpr const char* PackageArchiveType = "application/vnd.android.package-archive";
    static constexpr const char* TestPackageName = "TTTTTT";

    // The address `Test` downloads from: a deployment setting (section
    // "DownProject", member "TestUrl"), empty by default; while empty, `Test`
    // starts nothing.
    static std::string TestUrl;
    // Reads the "DownProject" section; a missing section keeps the value. A
    // member of the wrong type is reported and skipped (false).
    static bool ApplySettings(const nlohmann::json& settings);
    static void ResetToDefaults();

    DownProject() = default;

    // The progress line and two texts that nothing uses.
    engine::Ref<engine::Text> text1;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Text> text3;

    // Takes the text of "TipsText" as the progress line and starts the
    // download routine on this component (always with the retry flag true).
    // Without that object and its text, or with a refused package name,
    // nothing starts (an error line says why).
    void Begin(const std::string& downFileUrl, const std::string& packageName, bool bReTry);
    // Fetches url; on success writes the package and starts its installer. A
    // failed fetch ends the routine with nothing written or installed.
    engine::Routine DownFileFun(std::string url, std::string packageName, bool bReTry);
    // Creates the persistent data folder when needed and replaces the package
    // file with the bytes. False (with an error line) when the name is refused
    // or the file could not be written; an earlier file then stays as it was.
    bool CreatFile(std::span<const std::uint8_t> bytes, const std::string& packageName);
    // Installs the package file of that name.
    bool Setup(const std::string& packageName, bool bReTry);
    // Hands the file to the system installer through the Java bridge. Any
    // failure is logged ("Error Install APK:...") and gives false.
    bool InstallAPK(const std::string& path, bool bReTry);
    // Begin with the test address, the package "TTTTTT" and false.
    void Test();

    // "" when the package name is acceptable as a file name, else the reason.
    static std::string CheckPackageName(std::string_view packageName);
    // persistent data folder + "/" + packageName + ".apk"; empty when the name is refused.
    static std::string ApkPath(const std::string& packageName);

private:
    void ShowTip(const char* text);
};

}  // namespace DravikGame

#include "resources/hotupdate/helpers/DownProject.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/device/AndroidJavaObject.h"
#include "engine/sdk/device/JavaBridge.h"
#include "engine/web/WWW.h"
#include "frame/settings/SettingsSection.h"
#include "frame/util/Util.h"

namespace DravikGame {

namespace {

using engine::sdk::AndroidJavaClass;
using engine::sdk::AndroidJavaObject;

constexpr const char* kDownloading = "下载中，请稍后......";
constexpr const char* kDownloaded = "下载完成";
constexpr const char* kInstalled = "安装完成";

bool IsPackageNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

std::string DownProject::TestUrl;

bool DownProject::ApplySettings(const nlohmann::json& settings) {
    bool ok = true;
    const nlohmann::json* section = SettingsSection::Find(settings, "DownProject", ok);
    const nlohmann::json* entry = section ? SettingsSection::Entry(*section, "TestUrl") : nullptr;
    if (entry == nullptr) return ok;
    const nlohmann::json& url = *entry;
    if (!url.is_string()) {
        engine::Debug::LogError("DownProject settings: TestUrl must be a text");
        return false;
    }
    TestUrl = url.get<std::string>();
    return true;
}

void DownProject::ResetToDefaults() {
    TestUrl.clear();
}

std::string DownProject::CheckPackageName(std::string_view packageName) {
    if (packageName.empty()) return "the package name is empty";
    for (char c : packageName)
        if (!IsPackageNameChar(c)) return "the package name may hold only letters, digits, \"_\" and \".\"";
    if (packageName.front() == '.' || packageName.back() == '.' ||
        packageName.find("..") != std::string_view::npos)
        return "the package name has an empty part between dots";
    return engine::SafePath::Check(packageName);
}

std::string DownProject::ApkPath(const std::string& packageName) {
    if (!CheckPackageName(packageName).empty()) return {};
    const auto joined =
        engine::SafePath::Join(engine::Application::persistentDataPath(), packageName + ".apk");
    return joined ? joined.path() : std::string();
}

void DownProject::ShowTip(const char* text) {
    // The progress line is only shown; a text that went away meanwhile stops nothing.
    if (engine::Text* t = text1.Get()) t->set_text(text);
}

void DownProject::Begin(const std::string& downFileUrl, const std::string& packageName, bool) {
    engine::GameObject* tips = engine::GameObject::Find(TipsTextName);
    engine::Text* text = tips ? tips->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        Util::LogError(std::string("DownProject: no scene object \"") + TipsTextName +
                       "\" with a text element; no download started");
        return;
    }
    if (const std::string problem = CheckPackageName(packageName); !problem.empty()) {
        Util::LogError("DownProject: package name refused (" + problem + "); no download started");
        return;
    }
    text1 = text;
    StartCoroutine(DownFileFun(downFileUrl, packageName, true));
}

engine::Routine DownProject::DownFileFun(std::string url, std::string packageName, bool bReTry) {
    const auto www = engine::WWW::Create(std::move(url));
    ShowTip(kDownloading);
    co_yield www;
    if (!www->error().empty()) co_return;
    if (!www->isDone()) co_return;
    ShowTip(kDownloaded);
    // A package that could not be written is not installed: an earlier file
    // of the same name would be handed to the installer in its place.
    if (!CreatFile(www->bytes(), packageName)) co_return;
    Setup(packageName, bReTry);
}

bool DownProject::CreatFile(std::span<const std::uint8_t> bytes, const std::string& packageName) {
    const std::string path = ApkPath(packageName);
    if (path.empty()) {
        Util::LogError("DownProject: package name refused (" + CheckPackageName(packageName) + ")");
        return false;
    }
    const std::string& folder = engine::Application::persistentDataPath();
    std::string error;
    if (!engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder, &error)) {
        Util::LogError("DownProject: cannot create " + folder + ": " + error);
        return false;
    }
    if (!engine::File::WriteAllBytes(path, bytes, &error)) {
        Util::LogError("DownProject: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

bool DownProject::Setup(const std::string& packageName, bool bReTry) {
    const std::string path = ApkPath(packageName);
    if (path.empty()) {
        Util::LogError("DownProject: package name refused (" + CheckPackageName(packageName) + ")");
        return false;
    }
    return InstallAPK(path, bReTry);
}

bool DownProject::InstallAPK(const std::string& path, bool bReTry) {
    try {
        const AndroidJavaClass intentClass("android.content.Intent");
        const auto actionView = intentClass.GetStatic<std::string>("ACTION_VIEW");
        const auto newTask = intentClass.GetStatic<int>("FLAG_ACTIVITY_NEW_TASK");
        const auto intent = AndroidJavaObject::New("android.content.Intent", actionView);

        const auto file = AndroidJavaObject::New("java.io.File", path);
        const auto uri = AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>("fromFile", file);
        intent.Call("setDataAndType", uri, PackageArchiveType);
        if (!bReTry) {
            intent.Call("addFlags", newTask);
            intent.Call("setClassName", "com.android.packageinstaller",
                        "com.android.packageinstaller.PackageInstallerActivity");
        }

        const AndroidJavaClass player(engine::sdk::JavaBridge::PlayerClass);
        const auto activity =
            player.GetStatic<AndroidJavaObject>(engine::sdk::JavaBridge::CurrentActivityField);
        activity.Call("startActivity", intent);

        ShowTip(kInstalled);
        Util::Log("Install New Apk Ok");
        return true;
    } catch (const std::exception& e) {
        Util::LogError(std::string("Error Install APK:") + e.what() + " -- " +
                       "at DravikGame.DownProject.InstallAPK" + "  bRetry=" + (bReTry ? "True" : "False"));
        return false;
    }
}

void DownProject::Test() {
    if (TestUrl.empty()) {
        Util::LogError(
            "DownProject: no test address set (settings \"DownProject\".\"TestUrl\"); nothing started");
        return;
    }
    Begin(TestUrl, TestPackageName, false);
}

}  // namespace DravikGame

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/Global.h"
#include "resources/hotupdate/helpers/DownProject.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"
#include "support/sdk/device/RecordingJavaBridge.h"

namespace {

using DravikGame::DownProject;
using engine::sdk::JavaBridge;
using engine::sdk::JavaValue;
using engine::sdk::RecordingJavaBridge;
using testsupport::HttpReply;
using Texts = std::vector<std::string>;

constexpr const char* kDownloading = "下载中，请稍后......";
constexpr const char* kDownloaded = "下载完成";
constexpr const char* kInstalled = "安装完成";
constexpr const char* kArchiveType = "\"application/vnd.android.package-archive\"";

// Every byte value, zeros and line ends included, so a text-mode or truncated write shows.
std::string PackageBytes() {
    std::string bytes;
    for (int round = 0; round < 40; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::string ReadFile(const std::string& path) {
    const auto bytes = engine::File::ReadAllBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// The installer calls as a device answers them: the activity is the first object (#1); the intent,
// the file and the address are the objects `intent`, `intent` + 1 and `intent` + 2.
Texts InstallCalls(const std::string& path, bool namedInstaller, int intent = 2) {
    const std::string in = "<android.content.Intent#" + std::to_string(intent) + ">";
    const std::string file = "<java.io.File#" + std::to_string(intent + 1) + ">";
    const std::string uri = "<android.net.Uri#" + std::to_string(intent + 2) + ">";
    Texts calls{
        "FindClass(android.content.Intent)",
        "GetStatic(android.content.Intent, ACTION_VIEW)",
        "GetStatic(android.content.Intent, FLAG_ACTIVITY_NEW_TASK)",
        "FindClass(android.content.Intent)",
        "NewObject(android.content.Intent, \"android.intent.action.VIEW\")",
        "FindClass(java.io.File)",
        "NewObject(java.io.File, \"" + path + "\")",
        "FindClass(android.net.Uri)",
        "CallStatic(android.net.Uri, fromFile, " + file + ")",
        "Call(" + in + ", setDataAndType, " + uri + ", " + kArchiveType + ")",
    };
    if (namedInstaller) {
        calls.push_back("Call(" + in + ", addFlags, 268435456)");
        calls.push_back("Call(" + in +
                        ", setClassName, \"com.android.packageinstaller\", "
                        "\"com.android.packageinstaller.PackageInstallerActivity\")");
    }
    calls.push_back("FindClass(com.dravik.engine.PlayerActivity)");
    calls.push_back("GetStatic(com.dravik.engine.PlayerActivity, currentActivity)");
    calls.push_back("Call(<android.app.Activity#1>, startActivity, " + in + ")");
    return calls;
}

// Sets the bridge up to answer the installer's calls as a device does; the activity is made first.
void AnswerLikeADevice(RecordingJavaBridge& java, bool withUri = true) {
    java.SetStatic(JavaBridge::PlayerClass, JavaBridge::CurrentActivityField,
                   java.MakeObject("android.app.Activity"));
    java.SetStatic("android.content.Intent", "ACTION_VIEW", std::string("android.intent.action.VIEW"));
    java.SetStatic("android.content.Intent", "FLAG_ACTIVITY_NEW_TASK", 0x10000000);
    java.AddClass("java.io.File");
    if (withUri)
        java.OnStatic("android.net.Uri", "fromFile", [&java](const std::vector<JavaValue>&) {
            return JavaValue(java.MakeObject("android.net.Uri"));
        });
    for (const char* method : {"setDataAndType", "addFlags", "setClassName"})
        java.OnCall("android.content.Intent", method, nullptr);
    java.OnCall("android.app.Activity", "startActivity", nullptr);
}

// The package files anywhere below the folder.
Texts PackageFiles(const std::string& folder) {
    Texts found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".apk")
            found.push_back(entry.path().string());
    return found;
}

class DownProjectTest : public ::testing::Test {
protected:
    DownProjectTest() {
        Ostrel::Game::Global::log_on_screen = true;
        AnswerLikeADevice(*java);

        tips = engine::GameObject::Create("Canvas");
        auto* label = engine::GameObject::Create(DownProject::TipsTextName);
        label->transform()->SetParent(tips->transform());
        text = label->AddComponent<engine::Text>();
        text->set_text("start");
        manager = engine::GameObject::Create("root")->AddComponent<DownProject>();
    }
    ~DownProjectTest() override {
        Ostrel::Game::Global::log_on_screen = false;
        DownProject::ResetToDefaults();
        engine::File::SetWriteFault(nullptr);
    }

    std::string ApkFile(const std::string& name) const { return folders.persistent() + "/" + name + ".apk"; }

    // Steps frames until the text shows `wanted` (or the guard ends the wait).
    bool StepUntilText(const std::string& wanted) {
        return testsupport::PumpWebUntil([&] {
            player.Step();
            return text->text() == wanted;
        });
    }
    // Runs the download routine to its end.
    bool RunDownload(const std::string& url, const std::string& name) {
        const engine::Coroutine routine = manager->StartCoroutine(manager->DownFileFun(url, name, true));
        return testsupport::PumpWebUntil([&] {
            player.Step();
            return !routine.isRunning();
        });
    }

    testsupport::QuietLog quiet;
    engine::LogCapture log;
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<JavaBridge, RecordingJavaBridge> java;
    testsupport::LoopbackHttpServer server;
    engine::GameObject* tips = nullptr;
    engine::Text* text = nullptr;
    DownProject* manager = nullptr;
};

TEST_F(DownProjectTest, ADownloadReplacesTheEarlierPackageAndStartsTheGenericViewIntent) {
    const std::string package = PackageBytes();
    server.Route("/game.apk", HttpReply::Bytes(package, "application/vnd.android.package-archive"));
    const std::string file = ApkFile("com.example.game_2");
    ASSERT_TRUE(engine::File::WriteAllText(file, std::string(3 * package.size(), 'o')));

    // The named installer is asked for, yet the download always installs through the plain view intent.
    manager->Begin(server.Url("/game.apk"), "com.example.game_2", false);
    EXPECT_EQ(text->text(), kDownloading);
    EXPECT_TRUE(java->Texts().empty());
    ASSERT_TRUE(StepUntilText(kInstalled)) << text->text();

    EXPECT_EQ(ReadFile(file), package);
    EXPECT_EQ(server.CountOf("/game.apk"), 1u);
    EXPECT_EQ(java->Texts(), InstallCalls(file, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Install New Apk Ok"));
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

TEST_F(DownProjectTest, TheTextShowsEachStepAndAMissingFolderIsCreated) {
    server.Route("/a.apk", HttpReply::Slow("abc", 3, std::chrono::milliseconds(20)));
    ASSERT_TRUE(engine::Directory::Delete(folders.persistent(), true));
    // Installing fails here, so "下载完成" stays visible after the download.
    java->OnCall("android.app.Activity", "startActivity", [](const std::vector<JavaValue>&) -> JavaValue {
        throw engine::sdk::JavaException("denied");
    });

    manager->Begin(server.Url("/a.apk"), "pkg", true);
    EXPECT_EQ(text->text(), kDownloading);
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        player.Step();
        return log.Contains(engine::LogLevel::Error, "Error Install APK:");
    }));
    EXPECT_EQ(text->text(), kDownloaded);
    EXPECT_EQ(ReadFile(ApkFile("pkg")), "abc");
}

TEST_F(DownProjectTest, TheNamedInstallerIsAddedOnlyWithoutTheRetryFlag) {
    const std::string path = "/data/pkg.apk";
    EXPECT_TRUE(manager->InstallAPK(path, false));
    EXPECT_EQ(java->Texts(), InstallCalls(path, true));
    EXPECT_EQ(text->text(), "start");  // no progress line before Begin

    java->ClearCalls();
    manager->text1 = text;
    EXPECT_TRUE(manager->InstallAPK(path, true));
    EXPECT_EQ(java->Texts(), InstallCalls(path, false, 5));
    EXPECT_EQ(text->text(), kInstalled);
}

TEST_F(DownProjectTest, AFailedInstallIsLoggedWithItsCauseAndTheFlagAndGivesFalse) {
    struct Case {
        const char* what;
        bool withUri;
        bool withActivity;
        bool retry;
        const char* line;
    };
    const Case cases[] = {
        {"no address class", false, true, true,
         "Error Install APK:Java class android.net.Uri not found -- at DravikGame.DownProject.InstallAPK  "
         "bRetry=True"},
        {"no current activity", true, false, false,
         "Error Install APK:call on a null Java object -- at DravikGame.DownProject.InstallAPK  "
         "bRetry=False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bridge = std::make_shared<RecordingJavaBridge>();
        AnswerLikeADevice(*bridge, c.withUri);
        if (!c.withActivity) bridge->SetStatic(JavaBridge::PlayerClass, JavaBridge::CurrentActivityField, {});
        JavaBridge::Install(bridge);

        log.Clear();
        manager->text1 = text;
        text->set_text(kDownloaded);
        EXPECT_FALSE(manager->InstallAPK("/data/pkg.apk", c.retry));
        EXPECT_EQ(log.Lines(engine::LogLevel::Error), Texts{c.line});
        EXPECT_FALSE(log.Contains("Install New Apk Ok"));
        EXPECT_EQ(text->text(), kDownloaded);
        for (const std::string& call : bridge->Texts())
            EXPECT_EQ(call.find("startActivity"), std::string::npos) << call;
        JavaBridge::Install(nullptr);
    }
    // A device without Java.
    log.Clear();
    EXPECT_FALSE(manager->Setup("pkg", true));
    ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(
        log.Lines(engine::LogLevel::Error)[0].rfind("Error Install APK:Java class android.content.Intent", 0),
        0u)
        << log.Lines(engine::LogLevel::Error)[0];
}

TEST_F(DownProjectTest, AFailedFetchWritesAndInstallsNothing) {
    const std::string earlier = "earlier package";
    ASSERT_TRUE(engine::File::WriteAllText(ApkFile("pkg"), earlier));
    server.Route("/gone.apk", HttpReply::Text("not here", 404));
    server.Route("/broken.apk", HttpReply::Dropped(std::string(5000, 'x'), 100));
    server.Route("/fail.apk", HttpReply::Text("oops", 500));
    testsupport::RefusingPort refusing;
    const std::string addresses[] = {
        server.Url("/gone.apk"),
        server.Url("/broken.apk"),
        server.Url("/fail.apk"),
        "http://127.0.0.1:" + std::to_string(refusing.port()) + "/x.apk",
    };
    manager->text1 = text;
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(RunDownload(address, "pkg"));
        EXPECT_EQ(text->text(), kDownloading);
        EXPECT_EQ(ReadFile(ApkFile("pkg")), earlier);
        EXPECT_TRUE(java->Texts().empty());
    }
    EXPECT_FALSE(log.Contains("Install New Apk Ok"));
}

TEST_F(DownProjectTest, AFailedWriteInstallsNothingAndKeepsTheEarlierFile) {
    ASSERT_TRUE(engine::File::WriteAllText(ApkFile("pkg"), "earlier"));
    server.Route("/new.apk", HttpReply::Text("new package"));
    engine::File::SetWriteFault([](const std::string& path) { return path.ends_with("pkg.apk"); });
    manager->text1 = text;
    ASSERT_TRUE(RunDownload(server.Url("/new.apk"), "pkg"));
    EXPECT_EQ(ReadFile(ApkFile("pkg")), "earlier");
    EXPECT_TRUE(java->Texts().empty());
    EXPECT_EQ(text->text(), kDownloaded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DownProject: cannot write "));
}

TEST_F(DownProjectTest, WithoutTheTipsTextNothingStarts) {
    server.Route("/game.apk", HttpReply::Text("package"));
    const auto tryBegin = [&] {
        log.Clear();
        manager->Begin(server.Url("/game.apk"), "pkg", true);
        player.StepFrames(3);
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Error,
            "DownProject: no scene object \"TipsText\" with a text element; no download started"));
    };
    {
        SCOPED_TRACE("no text element");
        engine::Object::DestroyImmediate(text);
        tryBegin();
    }
    {
        SCOPED_TRACE("no object");
        engine::Object::DestroyImmediate(tips);
        tryBegin();
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(engine::File::Exists(ApkFile("pkg")));
    EXPECT_TRUE(java->Texts().empty());
}

TEST_F(DownProjectTest, OnlyOneSegmentOfPackageNameCharactersBecomesAFile) {
    server.Route("/game.apk", HttpReply::Text("package"));
    const std::vector<std::uint8_t> bytes{'p', 'k'};
    const std::vector<std::string> refused{"../evil",
                                           "a/b",
                                           "a\\b",
                                           "",
                                           ".",
                                           "..",
                                           "com..game",
                                           ".hidden",
                                           "game.",
                                           "a b",
                                           "名字",
                                           "C:evil",
                                           std::string("a\0b", 3),
                                           "a\nb",
                                           "/abs"};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        log.Clear();
        manager->Begin(server.Url("/game.apk"), name, true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DownProject: package name refused ("));
        EXPECT_EQ(text->text(), "start");
        EXPECT_FALSE(manager->CreatFile(bytes, name));
        EXPECT_FALSE(manager->Setup(name, true));
        EXPECT_EQ(DownProject::ApkPath(name), "");
    }
    player.StepFrames(3);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(java->Texts().empty());
    EXPECT_EQ(PackageFiles(folders.root().path()), Texts{});

    for (const std::string name : {"TTTTTT", "com.example.game_2", "A1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DownProject::CheckPackageName(name), "");
        EXPECT_TRUE(manager->CreatFile(bytes, name));
        EXPECT_EQ(ReadFile(ApkFile(name)), "pk");
    }
}

TEST_F(DownProjectTest, TheTestEntryUsesTheTestAddressSettingAndDoesNothingWithoutIt) {
    server.Route("/test.apk", HttpReply::Text("test package"));
    manager->Test();
    player.StepFrames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DownProject: no test address set"));
    EXPECT_EQ(text->text(), "start");
    EXPECT_TRUE(server.Requests().empty());

    testsupport::TempFolder dir;
    dir.Write("settings.json",
              nlohmann::json{{"DownProject", {{"TestUrl", server.Url("/test.apk")}}}}.dump());
    ASSERT_TRUE(AppConst::LoadSettingsFile(dir / "settings.json"));
    EXPECT_EQ(DownProject::TestUrl, server.Url("/test.apk"));
    EXPECT_FALSE(DownProject::ApplySettings(nlohmann::json{{"DownProject", {{"TestUrl", 5}}}}));
    EXPECT_FALSE(DownProject::ApplySettings(nlohmann::json{{"DownProject", "x"}}));
    EXPECT_EQ(DownProject::TestUrl, server.Url("/test.apk"));

    manager->Test();
    ASSERT_TRUE(StepUntilText(kInstalled)) << text->text();
    EXPECT_EQ(ReadFile(ApkFile(DownProject::TestPackageName)), "test package");
    EXPECT_EQ(java->Texts(), InstallCalls(ApkFile("TTTTTT"), false));
}

}  // namespace

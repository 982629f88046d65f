#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/GUIUtility.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/web/WebClient.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

using engine::Application;
using engine::DateTime;
using engine::DateTimeKind;
using engine::RuntimePlatform;

class UtilPlatformTest : public ::testing::Test {
protected:
    void TearDown() override {
        DateTime::ResetNowSource();
        AppConst::ResetToDefaults();
        Util::uuid.clear();
        engine::PlayerPrefs::DeleteAll();
    }
    testsupport::AppFolders folders;
};

TEST_F(UtilPlatformTest, TimeStampsFromTheInjectedClock) {
    // 1234.5 ms after the epoch: cut off for GetTime, ties to even for the stamp.
    std::int64_t utcTicks = DateTime::UnixEpochTicks + 12'345'000;
    DateTime::SetNowSource([&] { return utcTicks; }, 0);
    EXPECT_EQ(Util::GetTime(), 1234);
    EXPECT_EQ(Util::GetTimeStamp(), 1234.0);
    utcTicks = DateTime::UnixEpochTicks + 12'355'000;  // 1235.5 ms
    EXPECT_EQ(Util::GetTimeStamp(), 1236.0);
    utcTicks = DateTime::UnixEpochTicks + 12'357'000;  // 1235.7 ms
    EXPECT_EQ(Util::GetTime(), 1235);
    EXPECT_EQ(Util::GetTimeStamp(), 1236.0);
}

TEST_F(UtilPlatformTest, LocalDateTextAndHash) {
    const DateTime utc(2024, 1, 2, 20, 30, 5, 0, DateTimeKind::Utc);
    DateTime::SetNowSource([&] { return utc.Ticks(); }, 8 * DateTime::TicksPerHour);
    EXPECT_EQ(Util::DateTimeString(), "2024_1_3_4_30_5");
    const auto local = static_cast<std::uint64_t>(utc.Ticks() + 8 * DateTime::TicksPerHour);
    const auto expected = static_cast<std::int32_t>(static_cast<std::uint32_t>(local) ^
                                                    static_cast<std::uint32_t>(local >> 32));
    EXPECT_EQ(Util::DateTimeToInt(), expected);
}

TEST_F(UtilPlatformTest, PathsByPlatform) {
    const std::string persistent = Application::persistentDataPath();
    const std::string cache = Application::temporaryCachePath();
    const std::string data = Application::dataPath();
    const std::string packaged = Application::streamingAssetsPath();
    struct Case {
        RuntimePlatform platform;
        std::string dataPath;
        std::string relative;
        std::string content;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, persistent + "/dravikgame_2/", "file:///" + persistent + "/dravikgame_2/",
         "jar:file://" + data + "!/assets/"},
        {RuntimePlatform::IPhonePlayer, cache + "/dravikgame_2/", "file:///" + cache + "/dravikgame_2/",
         data + "/Raw/"},
        {RuntimePlatform::WindowsPlayer, persistent + "/dravikgame_2/", "file://" + packaged + "/",
         data + "/StreamingAssets/"},
        {RuntimePlatform::OSXEditor, persistent + "/cache/",
         "file://" + std::filesystem::current_path().string() + "/Assets/StreamingAssets/",
         data + "/StreamingAssets/"},
    };
    for (const auto& c : cases) {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(Util::DataPath(), c.dataPath) << static_cast<int>(c.platform);
        EXPECT_EQ(Util::GetRelativePath(), c.relative) << static_cast<int>(c.platform);
        EXPECT_EQ(Util::AppContentPath(), c.content) << static_cast<int>(c.platform);
    }
}

TEST_F(UtilPlatformTest, RunPlatformNumbersAndNetworkState) {
    const std::pair<RuntimePlatform, int> platforms[] = {
        {RuntimePlatform::Android, 2},       {RuntimePlatform::IPhonePlayer, 3},
        {RuntimePlatform::WindowsPlayer, 1}, {RuntimePlatform::OSXPlayer, 4},
        {RuntimePlatform::WindowsEditor, 5}, {RuntimePlatform::OSXEditor, 5},
        {RuntimePlatform::WebGLPlayer, 0},   {RuntimePlatform::LinuxPlayer, 4},
    };
    for (const auto& [platform, number] : platforms) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Util::GetRunPlatform(), number) << static_cast<int>(platform);
        const bool apple = platform == RuntimePlatform::IPhonePlayer ||
                           platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::OSXEditor;
        EXPECT_EQ(Util::isApplePlatform(), apple) << static_cast<int>(platform);
    }
    using engine::NetworkReachability;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Util::CheckNetWork(), 1);
    EXPECT_FALSE(Util::NetAvailable());
    EXPECT_FALSE(Util::IsWifi());
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Util::CheckNetWork(), 2);
    EXPECT_TRUE(Util::NetAvailable());
    EXPECT_TRUE(Util::IsWifi());
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Util::CheckNetWork(), 3);
    EXPECT_TRUE(Util::NetAvailable());
    EXPECT_FALSE(Util::IsWifi());

    engine::SystemInfo::SetDeviceModel("iPhone10,3");
    EXPECT_EQ(Util::getPhoneType(), 1);
    engine::SystemInfo::SetDeviceModel("Pixel 7");
    EXPECT_EQ(Util::getPhoneType(), 0);
    engine::SystemInfo::ResetToDefaults();
}

TEST_F(UtilPlatformTest, EquipmentCodeIsStoredOnceAndKept) {
    engine::SystemInfo::SetDeviceUniqueIdentifier("engine-device");
    Util::UUID("native-1");
    EXPECT_EQ(AppConst::EquipmentCode, "native-1");
    Util::UUID("native-2");  // a later native id does not change the stored code
    EXPECT_EQ(Util::GetEquipmentCode(), "native-1");
    EXPECT_EQ(AppConst::EquipmentCode, "native-1");
    EXPECT_EQ(Util::UUID(), "native-2");
    engine::PlayerPrefs::Reload();  // a restart of the app
    EXPECT_EQ(Util::GetEquipmentCode(), "native-1");

    engine::PlayerPrefs::DeleteAll();
    Util::uuid.clear();
    EXPECT_EQ(Util::GetEquipmentCode(), "engine-device");
    engine::SystemInfo::ResetToDefaults();
}

TEST_F(UtilPlatformTest, FileReadsAndPackagedPaths) {
    folders.root().Write("persistent/a.txt", "hello");
    folders.root().Write("app/StreamingAssets/lua/main.lua", "print(1)");
    const std::string plain = folders.persistent() + "/a.txt";
    const std::string packaged = folders.packaged() + "/lua/main.lua";
    EXPECT_TRUE(Util::isFileExist(plain));
    EXPECT_FALSE(Util::isFileExist(plain + ".missing"));
    EXPECT_EQ(Util::ReadFile(plain), "hello");
    EXPECT_EQ(Util::ReadFile(plain + ".missing"), "");
    EXPECT_FALSE(Util::loadAsset(plain + ".missing").has_value());
    EXPECT_EQ(Util::GetFileText(plain), "hello");
    EXPECT_THROW(Util::GetFileText(plain + ".missing"), std::runtime_error);

    // The packaged folder is a real folder: a read is a file read and the
    // existence test a real test, on every platform.
    EXPECT_EQ(Util::ReadFile(packaged), "print(1)");
    EXPECT_FALSE(Util::loadAsset(packaged + ".missing").has_value());
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(Util::isFileExist(packaged));
    EXPECT_FALSE(Util::isFileExist(packaged + ".missing"));
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_FALSE(Util::isFileExist(packaged + ".missing"));

    EXPECT_EQ(Util::LoaderAddress(plain), "file://" + plain);
    EXPECT_EQ(Util::LoaderAddress(packaged), "file://" + packaged);
    const std::string packagedUrl = folders.packaged() + "jar://x";
    EXPECT_EQ(Util::LoaderAddress(packagedUrl), packagedUrl);

    Util::CopyText("copied");
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "copied");
}

TEST_F(UtilPlatformTest, PathsAreTakenAsWrittenAndThePackagedFolderByWholeNames) {
    // A plain path is no address: "#", "?" and "%41" are part of the file's name.
    folders.root().Write("app/StreamingAssets/a#b.txt", "hash");
    folders.root().Write("app/StreamingAssets/q?.txt", "query");
    folders.root().Write("app/StreamingAssets/%41.txt", "literal");
    folders.root().Write("app/StreamingAssets/A.txt", "decoded");
    folders.root().Write("app/StreamingAssets/a", "cut");
    EXPECT_EQ(Util::ReadFile(folders.packaged() + "/a#b.txt"), "hash");
    EXPECT_EQ(Util::ReadFile(folders.packaged() + "/q?.txt"), "query");
    EXPECT_EQ(Util::ReadFile(folders.packaged() + "/%41.txt"), "literal");
    EXPECT_EQ(Util::LoaderAddress("/x/%41#y"), "file:///x/%2541%23y");
    // Only file addresses are decoded.
    EXPECT_EQ(Util::ReadFile("file://" + folders.packaged() + "/%41.txt"), "decoded");

    // The packaged folder is a real folder: a missing packaged file is missing, and so is one
    // outside the folder whose path holds the folder's text.
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_FALSE(Util::isFileExist(folders.packaged() + "/missing"));
    EXPECT_FALSE(Util::isFileExist(folders.packaged() + "-other/missing"));
    EXPECT_FALSE(Util::isFileExist("/etc/passwd#" + folders.packaged()));
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
}

TEST_F(UtilPlatformTest, FileHelpersReadNamedRegularFilesOnly) {
    folders.root().Write("persistent/a.txt", "hello");
    const std::string plain = folders.persistent() + "/a.txt";
    const std::string withZero = plain + std::string("\0.png", 5);
    EXPECT_THROW(Util::GetFileText(withZero), std::runtime_error);
    EXPECT_FALSE(Util::loadAsset(withZero).has_value());
    EXPECT_FALSE(Util::isFileExist(withZero));
    EXPECT_THROW(Util::md5file(withZero), std::runtime_error);
    const std::string fifo = folders.persistent() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        Util::GetFileText(fifo);
        FAIL() << "a pipe was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Util::ReadFile(fifo), "");
}

TEST_F(UtilPlatformTest, PackagedFetchesThatFailGiveNothing) {
    testsupport::LoopbackHttpServer server;
    server.Route("/pk/ok", testsupport::HttpReply::Text("fine"));
    server.Route("/pk/error", testsupport::HttpReply::Text("an error page", 404));
    server.Route("/pk/cut", testsupport::HttpReply::Dropped(std::string(5000, 'c'), 100));
    server.Route("/pk/huge", testsupport::HttpReply::Text(std::string(200000, 'h')));
    Application::SetStreamingAssetsPath(server.Url("/pk"));
    auto& settings = engine::WebClient::Instance().settings();
    const auto saved = settings.maxBodyBytes;
    settings.maxBodyBytes = 65536;
    engine::LogCapture log;
    const auto ok = Util::loadAsset(server.Url("/pk/ok"));
    const auto error = Util::loadAsset(server.Url("/pk/error"));
    const auto cut = Util::loadAsset(server.Url("/pk/cut"));
    const auto huge = Util::loadAsset(server.Url("/pk/huge"));
    settings.maxBodyBytes = saved;
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(std::string(ok->begin(), ok->end()), "fine");
    EXPECT_FALSE(error.has_value());
    EXPECT_FALSE(cut.has_value());
    EXPECT_FALSE(huge.has_value());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "loadAsset " + server.Url("/pk/error") + ": 404 Not Found"));
}

// A raw HTTP peer for the packaged fetch: answers the first request with a head and then body
// bytes for as long as endless is set (until the client hangs up), or a few bytes and silence.
class RawHttpPeer {
public:
    explicit RawHttpPeer(bool endless) {
        thread_ = std::thread([this, endless] {
            if (!server_.Accept()) return;
            server_.Receive(16);  // the start of the request
            try {
                server_.Send(Bytes("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n"));
                const std::vector<std::uint8_t> chunk(65536, 'x');
                if (!endless) {
                    server_.Send(Bytes("partial"));
                    server_.WaitForPeerClose(std::chrono::seconds(20));
                    return;
                }
                while (!stop_) {
                    server_.Send(chunk);
                    sent_ += chunk.size();
                }
            } catch (const std::exception&) {
                // the client hung up
            }
        });
    }
    ~RawHttpPeer() {
        stop_ = true;
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.port()) + path;
    }
    std::size_t sent() const { return sent_; }

private:
    static std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
    testsupport::TcpTestServer server_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
};

TEST_F(UtilPlatformTest, AnEndlessOrStalledPackagedBodyEndsAtItsBound) {
    auto& settings = engine::WebClient::Instance().settings();
    const auto saved = settings;
    engine::LogCapture log;
    {
        RawHttpPeer endless(true);
        Application::SetStreamingAssetsPath(endless.Url("/pk"));
        settings.maxBodyBytes = 1u << 20;
        EXPECT_FALSE(Util::loadAsset(endless.Url("/pk/endless")).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "larger than the limit of 1048576 bytes"));
    }
    {
        RawHttpPeer stalled(false);
        Application::SetStreamingAssetsPath(stalled.Url("/pk"));
        settings.timeout = std::chrono::milliseconds(300);
        EXPECT_FALSE(Util::loadAsset(stalled.Url("/pk/stalled")).has_value());  // not the partial bytes
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Request timeout"));
    }
    settings = saved;
}

TEST_F(UtilPlatformTest, RuntimeFileCheckInTheEditor) {
    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(Util::CheckRuntimeFile(), 0);
    Application::SetPlatform(RuntimePlatform::WindowsEditor);
    const std::string data = Application::dataPath();
    EXPECT_EQ(Util::CheckRuntimeFile(), -1);  // nothing packaged yet
    folders.root().Write("app/StreamingAssets/other.txt", "x");
    EXPECT_EQ(Util::CheckRuntimeFile(), -1);  // no files.txt
    folders.root().Write("app/StreamingAssets/files.txt", "x");
    EXPECT_EQ(Util::CheckRuntimeFile(), -2);  // no generated bindings
    std::filesystem::create_directories(data + "/DravikGame/Brevin/Source/Generate");
    EXPECT_EQ(Util::CheckRuntimeFile(), -2);  // present but empty
    folders.root().Write("app/DravikGame/Brevin/Source/Generate/Wrap.cs", "x");
    EXPECT_EQ(Util::CheckRuntimeFile(), 0);
}

struct Host : engine::Behaviour {};

TEST_F(UtilPlatformTest, AsyncLoadersAndSave) {
    testsupport::SteppedPlayer player;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    folders.root().Write("persistent/data.bin", "payload");
    const std::string file = folders.persistent() + "/data.bin";

    std::string loaded;
    bool called = false;
    host->StartCoroutine(Util::loadAssetAsync(file, [&](const Util::Bytes& b) {
        loaded.assign(b.begin(), b.end());
        called = true;
    }));
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        player.Step();
        return called;
    }));
    EXPECT_EQ(loaded, "payload");

    // Runs one loadFileAsync to its callback.
    struct Outcome {
        int calls = 0;
        bool timedOut = true;
        std::shared_ptr<engine::DownloadHandler> handler;
    };
    const auto load = [&](const std::string& path, int timeOut) {
        auto out = std::make_shared<Outcome>();
        host->StartCoroutine(Util::loadFileAsync(path, timeOut, {}, [out](bool t, auto h) {
            ++out->calls;
            out->timedOut = t;
            out->handler = h;
        }));
        EXPECT_TRUE(testsupport::PumpWebUntil([&] {
            player.Step();
            return out->calls > 0;
        }));
        return out;
    };
    // Time-out 0 with a failing request: timedOut tells whether the error was a time-out.
    const auto failed = load(file + ".missing", 0);
    EXPECT_FALSE(failed->timedOut);
    EXPECT_EQ(failed->handler, nullptr);
    const auto fetched = load(file, 5000);
    EXPECT_EQ(fetched->calls, 1);
    EXPECT_FALSE(fetched->timedOut);
    ASSERT_NE(fetched->handler, nullptr);
    EXPECT_EQ(fetched->handler->text(), "payload");

    // Cancellation ends the wait without a time-out.
    engine::CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    bool timedOut = true;
    host->StartCoroutine(Util::loadFileAsync(file, 5000, source, [&](bool t, auto) {
        ++calls;
        timedOut = t;
    }));
    player.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timedOut);

    const std::string saved = folders.persistent() + "/new/folder/out.bin";
    bool savedCalled = false;
    host->StartCoroutine(Util::saveFileAsync(saved, {'o', 'k'}, [&] { savedCalled = true; }));
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        player.Step();
        return savedCalled;
    }));
    EXPECT_EQ(Util::ReadFile(saved), "ok");
}

TEST_F(UtilPlatformTest, SceneHelpers) {
    testsupport::SteppedPlayer player;
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    auto* c = engine::GameObject::Create("c");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    c->transform()->SetParent(b->transform());
    EXPECT_EQ(Util::Child(root, "b/c"), c);
    EXPECT_EQ(Util::Child(root->transform(), "a"), a);
    EXPECT_EQ(Util::Child(root, "x"), nullptr);
    EXPECT_EQ(Util::Child(static_cast<engine::GameObject*>(nullptr), "a"), nullptr);
    EXPECT_EQ(Util::Peer(a, "b/c"), c);
    EXPECT_EQ(Util::Peer(root, "a"), nullptr);  // a root has no parent

    engine::Ref<engine::Object> ref(a);
    EXPECT_TRUE(Util::CheckObjectNull(ref));
    Util::ClearChild(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 2);  // destroyed at the end of the frame
    player.Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_FALSE(Util::CheckObjectNull(ref));
    Util::ClearChild(nullptr);
}

}  // namespace

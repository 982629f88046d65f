// The hot update against content that is wrong in the ways a real server gets
// it wrong: actions that throw, files gone from the data folder, "\" in list
// paths, two child games with the same file names, and the byte counts and
// memory of pooled loads.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/io/File.h"
#include "engine/web/WebClient.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/LoaderProgress.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "resources/loaders/LoaderFactory.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::AssetCheck::ResourceUpdate;
using testsupport::HttpReply;
using namespace std::chrono_literals;

class HostileUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
        auto* root = testsupport::HotUpdateRoot();
        recorder = root->AddComponent<testsupport::NoticeRecorder>();
        server.Route("/version.xml", HttpReply::Text(testsupport::VersionXml(server.Url("/"))));
        AppConst::res_url = server.Url("/");
    }
    void TearDown() override {
        testsupport::ResetHotUpdate();
        Ostrel::Framework::CoroutineTestAccess::Reset();
    }

    // Serves the files under their paths and the list naming them as given.
    void Serve(const std::map<std::string, std::string>& content,
               const std::string& listName = "/files.txt") {
        std::string list;
        for (const auto& [path, bytes] : content) {
            std::string served = path;
            std::replace(served.begin(), served.end(), '\\', '/');
            server.Route(listName.substr(0, listName.rfind('/') + 1) + served,
                         HttpReply::Bytes(bytes, "application/octet-stream"));
            list += testsupport::ListLine(path, bytes) + "\n";
        }
        server.Route(listName, HttpReply::Text(list));
    }
    void CheckUntilDone() {
        const int before = done;
        ResourceUpdate::Instance().CheckStartLoad(server.Url("/version.xml"), [this] { ++done; });
        ASSERT_TRUE(testsupport::StepUntil(player, [&] { return done == before + 1; }));
    }
    std::size_t Asked(const std::string& path) const { return server.CountOf(path); }
    static std::string Read(const std::string& path) {
        const auto bytes = engine::File::ReadAllBytes(Util::DataPath() + path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }

    testsupport::AppFolders folders;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    testsupport::NoticeRecorder* recorder = nullptr;
    int done = 0;
};

// Servers that lie about a file: every case ends the home download as failed
// (or, for a name that would leave the data folder, without that name), and
// nothing of the lie is saved or registered.
TEST_F(HostileUpdateTest, AServerThatLiesAboutAFileGetsNothingSavedOutsideOrWrong) {
    testsupport::QuietLog quiet;
    struct Case {
        const char* name;
        std::function<void(testsupport::LoopbackHttpServer&)> spoil;
        bool fails;
    };
    const std::string good = "the real bytes of b";
    const std::vector<Case> cases = {
        {"wrong digest",
         [](auto& s) { s.Route("/b.lo", HttpReply::Bytes("tampered", "application/octet-stream")); }, true},
        {"cut body", [&](auto& s) { s.Route("/b.lo", HttpReply::Dropped(good, 5)); }, true},
        {"reset before the body", [&](auto& s) { s.Route("/b.lo", HttpReply::Dropped(good, 0)); }, true},
        {"redirect to a local file",
         [](auto& s) { s.Route("/b.lo", HttpReply::Redirect("file:///etc/passwd")); }, true},
        {"server error", [](auto& s) { s.Route("/b.lo", HttpReply::Text("", 500)); }, true},
        {"body over the cap",
         [](auto& s) {
             s.Route("/b.lo", HttpReply::Bytes(std::string(5000, 'x'), "application/octet-stream"));
         },
         true},
        {"a name leaving the data folder",
         [](auto& s) {
             s.Route("/files.txt",
                     HttpReply::Text(testsupport::ListLine("a.lo", "home a") + "\n" +
                                     testsupport::ListLine("../evil.lo", "evil") + "\n" +
                                     testsupport::ListLine("sub/../../evil2.lo", "evil") + "\n"));
             s.Route("/evil.lo", HttpReply::Bytes("evil", "application/octet-stream"));
         },
         false},
    };
    auto& web = engine::WebClient::Instance().settings();
    const auto savedCap = web.maxBodyBytes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::AppFolders fresh;
        fresh.root().Write("builtin/BuildServerSettings.json",
                           R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
        testsupport::ResetHotUpdate();
        testsupport::LoopbackHttpServer lying;
        lying.Route("/version.xml", HttpReply::Text(testsupport::VersionXml(lying.Url("/"))));
        lying.Route("/a.lo", HttpReply::Bytes("home a", "application/octet-stream"));
        lying.Route("/files.txt", HttpReply::Text(testsupport::ListLine("a.lo", "home a") + "\n" +
                                                  testsupport::ListLine("b.lo", good) + "\n"));
        c.spoil(lying);
        web.maxBodyBytes = 4096;
        int ended = 0;
        ResourceUpdate::Instance().CheckStartLoad(lying.Url("/version.xml"), [&] { ++ended; });
        const bool settled =
            testsupport::StepUntil(player, [&] { return ended > 0 || recorder->Count("UpdateTips") > 0; });
        web.maxBodyBytes = savedCap;
        ASSERT_TRUE(settled);
        EXPECT_EQ(ended == 0, c.fails);
        EXPECT_EQ(Read("a.lo"), "home a");  // what arrived sound stays
        if (c.fails) {
            EXPECT_EQ(Read("b.lo"), "<missing>");
            EXPECT_EQ(Read("files.txt"), "<missing>");  // the list is saved only after a whole update
            EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().pathDic().count("b.lo"), 0u);
        }
        EXPECT_FALSE(engine::File::Exists(fresh.persistent() + "/evil.lo"));
        EXPECT_FALSE(engine::File::Exists(fresh.persistent() + "/evil2.lo"));
        EXPECT_EQ(lying.CountOf("/evil.lo"), 0u);
        recorder->notices.clear();
    }
}

TEST_F(HostileUpdateTest, TheDriverReportsThroughItsOwnContextAndAReplacedDriverGetsNoLateAnswer) {
    testsupport::QuietLog quiet;
    // A sink of the test's own: the tips of this driver reach it, not the update screen.
    std::vector<std::string> sunk;
    auto& update = ResourceUpdate::Instance();
    update.context.notify = [&](const std::string& notice, std::any body) {
        const auto* text = std::any_cast<std::string>(&body);
        sunk.push_back(notice + (text ? ":" + *text : std::string()));
    };
    for (int i = 0; i < 3; ++i) server.Queue("/version.xml", HttpReply::Text("", 500));
    update.CheckStartLoad(server.Url("/version.xml"), [this] { ++done; });
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !sunk.empty(); }));
    EXPECT_EQ(
        sunk,
        std::vector<std::string>{
            "UpdateTips:Unable connect to the server,please check your internet connection and try again"});
    EXPECT_EQ(recorder->Count("UpdateTips"), 0u);

    // A check in flight whose driver is replaced: the late answer finds no driver and does nothing.
    server.Route("/slow.xml", HttpReply::Slow(testsupport::VersionXml(server.Url("/")), 4, 50ms));
    ResourceUpdate::Instance().CheckStartLoad(server.Url("/slow.xml"), [this] { ++done; });
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return server.CountOf("/slow.xml") == 1; }));
    Ostrel::Framework::SingleTestAccess::ResetFramework<ResourceUpdate>();
    ASSERT_TRUE(
        testsupport::StepUntil(player, [&] { return App::LoaderFactory::Instance().loadingList.empty(); }));
    player.StepFrames(3);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(server.CountOf("/files.txt"), 0u);
}

TEST_F(HostileUpdateTest, AThrowingActionEndsOnlyItselfAndLaterDownloadsStillFinish) {
    testsupport::QuietLog quiet;
    Serve({{"a.lo", "child a"}}, "/game1/game1.txt");
    Serve({{"b.lo", "child b"}}, "/game2/game2.txt");
    folders.root().Write("app/StreamingAssets/game1/game1.txt",
                         testsupport::ListLine("a.lo", "child a") + "\n");
    folders.root().Write("app/StreamingAssets/game2/game2.txt",
                         testsupport::ListLine("b.lo", "child b") + "\n");

    auto& update = ResourceUpdate::Instance();
    update.AsyncLoadChildModule(
        "game1", [](bool, const std::string&) { throw std::runtime_error("script error in callBack"); },
        [](float, const std::string&) { throw std::runtime_error("script error in progress"); }, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return update.loaderProgressesDic.empty(); }));
    EXPECT_FALSE(update.isbool);
    EXPECT_EQ(Read("game1/a.lo"), "child a");

    std::string told;
    update.AsyncLoadChildModule(
        "game2", [&](bool ok, const std::string& m) { told = (ok ? "ok:" : "none:") + m; }, nullptr, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !told.empty(); }));
    EXPECT_EQ(told, "ok:game2");
    EXPECT_EQ(Read("game2/b.lo"), "child b");
}

TEST_F(HostileUpdateTest, ANoticeViewThatThrowsLeavesTheOtherViewsAndTheDownloadGoingOn) {
    testsupport::QuietLog quiet;
    struct ThrowingView : DravikGame::View {
        void OnMessage(DravikGame::IMessage&) override { throw std::runtime_error("view failed"); }
        void Awake() override { RegisterMessage(this, {"CHECK_PROGRESS"}); }
        void OnDestroy() override { RemoveMessage(this, {"CHECK_PROGRESS"}); }
    };
    // Views hear a notice in the order they registered: a second recorder
    // behind the thrower.
    recorder->gameObject()->AddComponent<ThrowingView>();
    auto* behind = recorder->gameObject()->AddComponent<testsupport::NoticeRecorder>();
    Serve({{"a.lo", "home a"}});
    CheckUntilDone();
    EXPECT_GT(behind->Count("CHECK_PROGRESS"), 0u);
    EXPECT_EQ(Read("a.lo"), "home a");
}

TEST_F(HostileUpdateTest, AListedFileGoneFromTheDataFolderIsFetchedAgainThoughTheListIsUnchanged) {
    Serve({{"a.lo", "home a"}, {"b.lo", "home b"}});
    CheckUntilDone();
    ASSERT_EQ(Read("a.lo"), "home a");
    ASSERT_TRUE(engine::File::Delete(Util::DataPath() + "a.lo"));

    CheckUntilDone();
    EXPECT_EQ(Read("a.lo"), "home a");
    EXPECT_EQ(Asked("/a.lo"), 2u);
    EXPECT_EQ(Asked("/b.lo"), 1u);  // still there: not fetched again

    // A file that the packaged copy stands in for is not missing.
    Serve({{"p.lo", "packaged p"}});
    folders.root().Write("app/StreamingAssets/p.lo", "packaged p");
    CheckUntilDone();
    CheckUntilDone();
    EXPECT_EQ(Asked("/p.lo"), 0u);
}

// Each folder's links are looked at once per download: a folder of the data folder that links
// outside it gets none of its files, the files of the other folders are saved.
TEST_F(HostileUpdateTest, AFolderThatLinksOutsideTheDataFolderGetsNoFile) {
    testsupport::QuietLog quiet;
    const std::string outside = folders.root().path() + "/outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(Util::DataPath());
    std::filesystem::create_directory_symlink(outside, Util::DataPath() + "lua");
    Serve({{"lua/x.lo", "x"}, {"lua/y.lo", "y"}, {"ui/z.lo", "z"}, {"w.lo", "w"}});
    ResourceUpdate::Instance().CheckStartLoad(server.Url("/version.xml"), [this] { ++done; });
    // The refused files fail the download; the others are in.
    ASSERT_TRUE(
        testsupport::StepUntil(player, [&] { return Read("ui/z.lo") == "z" && Read("w.lo") == "w"; }));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_EQ(done, 0);
}

TEST_F(HostileUpdateTest, APathWithBackslashesIsSavedAndCheckedUnderOneName) {
    Serve({{"lua\\x.lo", "script bundle"}});
    CheckUntilDone();
    EXPECT_EQ(Read("lua/x.lo"), "script bundle");
    EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().GetAssetBundlePath("lua/x"),
              Util::DataPath() + "lua/x.lo");
    EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().luaDic().count("lua/x.lo"), 1u);
    // A changed list checks every file again: the one saved is current.
    Serve({{"lua\\x.lo", "script bundle"}, {"y.lo", "y"}});
    CheckUntilDone();
    EXPECT_EQ(Asked("/lua/x.lo"), 1u);
    EXPECT_EQ(Asked("/y.lo"), 1u);
}

TEST_F(HostileUpdateTest, TwoChildGamesWithTheSameFileNamesKeepTheirOwnFilesAndSaveTheirLists) {
    Serve({{"a.lo", "a of game1"}}, "/game1/game1.txt");
    Serve({{"a.lo", "a of game2"}}, "/game2/game2.txt");
    const std::string list1 = testsupport::ListLine("a.lo", "a of game1") + "\n";
    const std::string list2 = testsupport::ListLine("a.lo", "a of game2") + "\n";
    folders.root().Write("app/StreamingAssets/game1/game1.txt", list1);
    folders.root().Write("app/StreamingAssets/game2/game2.txt", list2);

    std::vector<std::string> told;
    for (const char* m : {"game1", "game2"})
        ResourceUpdate::Instance().AsyncLoadChildModule(
            m, [&](bool ok, const std::string& n) { told.push_back((ok ? "ok:" : "none:") + n); }, nullptr,
            nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return told.size() == 2; }));
    auto& paths = Ostrel::Game::ResAssetPathHelper::Instance();
    EXPECT_EQ(paths.GetAssetBundlePath("game1/a"), Util::DataPath() + "game1/a.lo");
    EXPECT_EQ(paths.GetAssetBundlePath("Game2/A.lo"), Util::DataPath() + "game2/a.lo");
    EXPECT_EQ(paths.GetAssetBundleNameByKey("game1/A"), "game1/a.lo");
    EXPECT_EQ(paths.GetAssetBundleNameByKey("game2/a"), "game2/a.lo");
    EXPECT_EQ(Read("game1/a.lo"), "a of game1");
    EXPECT_EQ(Read("game2/a.lo"), "a of game2");
    EXPECT_EQ(Read("game1/game1.txt"), list1);
    EXPECT_EQ(Read("game2/game2.txt"), list2);
}

TEST_F(HostileUpdateTest, TemporariesOfWritersThatDiedAreRemovedWhenTheCheckStarts) {
    // A pid that surely runs no writer: a child that has ended.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string gone = std::to_string(dead);
    const std::string live = std::to_string(getpid());
    for (const std::string& name :
         std::vector<std::string>{"a.lo.tmp" + gone + "_1", "lua/x.lo.tmp" + gone + "_7",
                                  "b.lo.tmp" + live + "_2", "notes.tmpx", "c.lo"}) {
        const std::string path = Util::DataPath() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::File::WriteAllText(path, "part"));
    }
    Serve({{"a.lo", "home a"}});
    CheckUntilDone();
    EXPECT_FALSE(engine::File::Exists(Util::DataPath() + "a.lo.tmp" + gone + "_1"));
    EXPECT_FALSE(engine::File::Exists(Util::DataPath() + "lua/x.lo.tmp" + gone + "_7"));
    // This process's own, other names and real files stay.
    EXPECT_TRUE(engine::File::Exists(Util::DataPath() + "b.lo.tmp" + live + "_2"));
    EXPECT_TRUE(engine::File::Exists(Util::DataPath() + "notes.tmpx"));
    EXPECT_EQ(Read("c.lo"), "part");
    EXPECT_EQ(Read("a.lo"), "home a");
}

TEST_F(HostileUpdateTest, AReusedPooledLoaderStartsItsByteCountFromNothing) {
    const std::string first(4096, 'f');
    server.Route("/first", HttpReply::Bytes(first, "application/octet-stream"));
    server.Route("/second", HttpReply::Slow(std::string(4096, 's'), 4, 200ms));
    auto& factory = App::LoaderFactory::Instance();
    auto one = factory.Load(server.Url("/first"), {}, App::LoaderType::HTTP_GET, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return one->isDone(); }));
    ASSERT_EQ(one->downloadedBytes, 4096.0f);

    auto two = factory.Load(server.Url("/second"), {}, App::LoaderType::HTTP_GET, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return two->loader != nullptr; }));
    // The first pooled loader is the one that ran the first load.
    EXPECT_EQ(two->loader->downloadedBytes, 0.0f);
    player.Step();
    EXPECT_LT(two->downloadedBytes, 4096.0f);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return two->isDone(); }));
}

TEST_F(HostileUpdateTest, ASavedFileNoLongerHoldsItsBytesWhileTheRestOfTheDownloadRuns) {
    // The factory is paused: nothing goes out, the test ends the loads itself.
    auto& factory = App::LoaderFactory::Instance();
    factory.Pause();
    const std::string big(100000, 'b');
    auto progress = std::make_shared<DravikGame::LoaderProgress>();
    progress->state = App::LoaderSate::loading;
    progress->addlist({Ostrel::AssetCheck::ItemLine(testsupport::ListLine("a.lo", big)),
                       Ostrel::AssetCheck::ItemLine(testsupport::ListLine("z.lo", "last"))},
                      "");
    ASSERT_EQ(progress->loaderList.size(), 2u);
    const auto first = progress->loaderList[0];
    first->data = std::vector<std::uint8_t>(big.begin(), big.end());
    first->state(App::LoaderSate::load_done);
    progress->OnFileLoadDone(first);
    ASSERT_EQ(Read("a.lo"), big);
    progress->FixedUpdate();
    EXPECT_EQ(progress->state, App::LoaderSate::loading);  // z.lo still to come
    EXPECT_EQ(first->bytes(), nullptr);
    factory.Play();
}

TEST_F(HostileUpdateTest, AHugeListAsksTheFactoryForAWindowOfFilesAtATimeAndStepsOnlyThose) {
    auto& factory = App::LoaderFactory::Instance();
    factory.Pause();  // the test ends the loads itself
    constexpr std::size_t kLines = 20000;
    std::vector<Ostrel::AssetCheck::ItemLine> list;
    list.reserve(kLines);
    for (std::size_t i = 0; i < kLines; ++i)
        list.emplace_back("f" + std::to_string(i) + ".lo|0123456789abcdef0123456789abcdef|1048576");
    std::vector<float> fractions;
    bool ended = false;
    auto progress = std::make_shared<DravikGame::LoaderProgress>();
    progress->state = App::LoaderSate::loading;
    progress->onProgress = [&](float f, float, float total, const std::string&) {
        fractions.push_back(f);
        EXPECT_EQ(total, static_cast<float>(kLines));  // megabytes of the whole list from the start
    };
    progress->onLoadDone = [&](bool ok, const std::string&) { ended = ok; };
    progress->addlist(list, "");
    const std::size_t window = DravikGame::LoaderProgress::kWindow;
    ASSERT_EQ(progress->loaderList.size(), window);
    EXPECT_EQ(factory.dataList.size(), window);
    EXPECT_EQ(progress->pendingCount(), kLines - window);

    std::size_t finished = 0;
    while (!ended && finished < kLines) {
        // One file of the window ends (the other requests go on), then the step.
        for (auto& d : progress->loaderList) {
            if (d->state() == App::LoaderSate::load_done) continue;
            d->downloadedBytes = d->totalBytes;
            d->state(App::LoaderSate::load_done);
            ++finished;
            break;
        }
        progress->FixedUpdate();
        ASSERT_LE(progress->loaderList.size(), window);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(finished, kLines);
    EXPECT_EQ(progress->pendingCount(), 0u);
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(fractions.back(), 1.0f);
    factory.dataList.clear();
    factory.dataDic.clear();
    factory.Play();
}

}  // namespace

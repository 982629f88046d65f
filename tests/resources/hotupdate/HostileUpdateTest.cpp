// The hot update against content that is wrong in the ways a real server gets
// it wrong: actions that throw, files gone from the data folder, "\" in list
// paths, two child games with the same file names, and the byte counts and
// memory of pooled loads.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/io/File.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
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
    const std::string big(100000, 'b');
    Serve({{"a.lo", big}, {"z.lo", "last"}});
    server.Route("/z.lo", HttpReply::Slow("last", 2, 300ms));
    ResourceUpdate::Instance().CheckStartLoad(server.Url("/version.xml"), [this] { ++done; });
    ASSERT_TRUE(
        testsupport::StepUntil(player, [&] { return engine::File::Exists(Util::DataPath() + "a.lo"); }));
    player.StepFrames(2);
    const auto& downloads = ResourceUpdate::Instance().loaderProgressesDic;
    ASSERT_EQ(downloads.count("assetbundleinfo"), 1u);
    for (const auto& d : downloads.at("assetbundleinfo")->loaderList)
        if (d->fileName == "a.lo") {
            EXPECT_EQ(d->bytes(), nullptr);
        }
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return done == 1; }));
    EXPECT_EQ(Read("z.lo"), "last");
}

}  // namespace

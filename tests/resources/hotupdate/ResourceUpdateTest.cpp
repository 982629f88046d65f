// The hot update's failure roads, against the loopback server: wrong bytes,
// failing fetches and their retries, a required app update, a pause in the
// middle of a download, child modules, and a data folder that takes no files.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/web/WebClient.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::AssetCheck::AssetCheckModule;
using Ostrel::AssetCheck::ResourceUpdate;
using testsupport::HttpReply;
using namespace std::chrono_literals;

const std::string kLan1Fetch =
    "UpdateTips:Unable connect to the server,please check your internet connection and try again";
const std::string kLan2 = "UpdateTips:Failed to download resources, please check the  internet connection";

class ResourceUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
        auto* root = testsupport::HotUpdateRoot();
        recorder = root->AddComponent<testsupport::NoticeRecorder>();
        server.Route("/version.xml", HttpReply::Text(testsupport::VersionXml(server.Url("/"))));
    }
    void TearDown() override {
        testsupport::ResetHotUpdate();
        Ostrel::Framework::CoroutineTestAccess::Reset();
    }

    // Serves the files and their list "files.txt".
    std::string Serve(const std::map<std::string, std::string>& content) {
        std::string list;
        for (const auto& [path, bytes] : content) {
            server.Route("/" + path, HttpReply::Bytes(bytes, "application/octet-stream"));
            list += testsupport::ListLine(path, bytes) + "\n";
        }
        server.Route("/files.txt", HttpReply::Text(list));
        return list;
    }
    void Check() {
        ResourceUpdate::Instance().CheckStartLoad(server.Url("/version.xml"), [this] { ++done; });
    }
    bool StepUntil(const std::function<bool()>& cond) { return testsupport::StepUntil(player, cond); }
    bool Tipped() { return recorder->Count("UpdateTips") + recorder->Count("NewVersion_TIPS") > 0; }
    std::size_t Asked(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    static bool Saved(const std::string& path) { return engine::File::Exists(Util::DataPath() + path); }

    testsupport::AppFolders folders;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    testsupport::NoticeRecorder* recorder = nullptr;
    int done = 0;
};

TEST_F(ResourceUpdateTest, AFileWhoseBytesDoNotMatchItsDigestIsNotSavedAndNeitherIsTheList) {
    Serve({{"a.lo", "good bytes"}, {"b.lo", "other bytes"}});
    server.Route("/b.lo", HttpReply::Bytes("tampered", "application/octet-stream"));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices.back(), kLan2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Saved("a.lo"));  // what arrived sound stays
    EXPECT_FALSE(Saved("b.lo"));
    EXPECT_FALSE(Saved("files.txt"));
    EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().pathDic().count("b.lo"), 0u);
}

TEST_F(ResourceUpdateTest, TheVersionXmlIsAskedThreeTimesThenTheTipAndARestartGoesThrough) {
    Serve({{"a.lo", "a"}});
    for (int i = 0; i < 3; ++i) server.Queue("/version.xml", HttpReply::Text("", 500));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices, std::vector<std::string>{kLan1Fetch});
    EXPECT_EQ(Asked("/version.xml"), 3u);
    EXPECT_EQ(Asked("/files.txt"), 0u);
    // The restart from the tip's button runs the whole check again.
    Check();
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    EXPECT_EQ(Asked("/version.xml"), 4u);
    EXPECT_TRUE(Saved("a.lo"));
}

TEST_F(ResourceUpdateTest, AServerThatNeverAnswersEndsInTimeAsALoadErrorAndTheAttemptsRun) {
    testsupport::TcpTestServer silent;  // takes the connection, says nothing
    auto& web = engine::WebClient::Instance().settings();
    const auto saved = web.timeout;
    web.timeout = 150ms;
    ResourceUpdate::Instance().CheckStartLoad("http://127.0.0.1:" + std::to_string(silent.port()) + "/v.xml",
                                              [this] { ++done; });
    const bool tipped = StepUntil([&] { return Tipped(); });
    web.timeout = saved;
    ASSERT_TRUE(tipped);
    EXPECT_EQ(recorder->notices, std::vector<std::string>{kLan1Fetch});
    EXPECT_EQ(ResourceUpdate::Instance().ac_XmlCfg.versionConfigLoadCount, 3);
}

TEST_F(ResourceUpdateTest, AMalformedVersionXmlIsShownAsAFailedFetch) {
    server.Route("/version.xml", HttpReply::Text("<configuration><appSettings><add value='1'/>"));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices, std::vector<std::string>{kLan1Fetch});
    EXPECT_EQ(Asked("/version.xml"), 1u);
    EXPECT_EQ(done, 0);
}

TEST_F(ResourceUpdateTest, TheHomeListIsAskedUpToFourTimesAndAMalformedListCountsAsAFailure) {
    Serve({{"a.lo", "a"}});
    server.Queue("/files.txt", HttpReply::Text("", 503));
    server.Queue("/files.txt", HttpReply::Text("a.lo|only two fields\n"));
    server.Queue("/files.txt", HttpReply::Text("", 404));
    Check();
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));  // the fourth request answers
    EXPECT_EQ(Asked("/files.txt"), 4u);
    EXPECT_TRUE(Saved("files.txt"));

    // The module's count is for the whole run: the next failure is final at once.
    server.Queue("/files.txt", HttpReply::Text("", 500));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices.back(),
              "UpdateTips:Unable connect to the server,please check your internet connection and try again");
    EXPECT_EQ(Asked("/files.txt"), 5u);
}

TEST_F(ResourceUpdateTest, ARequiredNewerAppStopsTheCheckWithItsNotice) {
    server.Route("/version.xml", HttpReply::Text(testsupport::VersionXml(server.Url("/"), "9.0.0")));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices,
              std::vector<std::string>{
                  "NewVersion_TIPS:For improving your experience,please download the latest version."});
    player.StepFrames(5);
    EXPECT_EQ(Asked("/files.txt"), 0u);
    EXPECT_EQ(done, 0);
}

TEST_F(ResourceUpdateTest, APauseInTheMiddleOfADownloadCancelsItAndTheResumeFetchesItAgain) {
    const std::string big(200000, 'x');
    Serve({{"big.lo", big}});
    server.Queue("/big.lo", HttpReply::Slow(big, 20, 50ms));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Asked("/big.lo") == 1; }));
    ResourceUpdate::Instance().OnApplicationPause(true);
    EXPECT_TRUE(App::LoaderFactory::Instance().pause);
    player.StepFrames(10);
    EXPECT_EQ(Asked("/big.lo"), 1u);  // nothing starts while paused
    EXPECT_FALSE(Saved("big.lo"));
    ResourceUpdate::Instance().OnApplicationPause(false);
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    EXPECT_EQ(Asked("/big.lo"), 2u);
    const auto saved = engine::File::ReadAllBytes(Util::DataPath() + "big.lo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::string(saved->begin(), saved->end()), big);
    // Progress never went back, though the cancelled load's bytes were dropped.
    for (std::size_t i = 1; i < recorder->progress.size(); ++i)
        EXPECT_GE(recorder->progress[i][1], recorder->progress[i - 1][1]);
}

TEST_F(ResourceUpdateTest, AChildModuleDownloadsUnderItsOwnFolderAndPathsLeavingItAreRefused) {
    AppConst::res_url = server.Url("/");
    server.Route("/game1/a.lo", HttpReply::Bytes("child a", "application/octet-stream"));
    server.Route("/x", HttpReply::Bytes("outside", "application/octet-stream"));
    const std::string list = testsupport::ListLine("a.lo", "child a") + "\n" +
                             testsupport::ListLine("../x", "outside") + "\n" +
                             testsupport::ListLine("sub\\..\\..\\x", "outside") + "\n";
    std::filesystem::create_directories(Util::DataPath() + "game1");
    ASSERT_TRUE(engine::File::WriteAllText(Util::DataPath() + "game1/game1.txt", list));

    EXPECT_EQ(ResourceUpdate::Instance().CheckIsLoadChildModule("Game1"), 7);
    std::vector<std::string> calls;
    ResourceUpdate::Instance().AsyncLoadChildModule(
        "GAME1", [&](bool ok, const std::string& m) { calls.push_back((ok ? "ok:" : "none:") + m); },
        [&](float, const std::string&) {}, [&](const std::string& n) { calls.push_back("error:" + n); });
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"ok:game1"});
    EXPECT_TRUE(Saved("game1/a.lo"));
    EXPECT_EQ(Asked("/x"), 0u);
    EXPECT_FALSE(engine::File::Exists(Util::DataPath() + "x"));
    // Current now: nothing to fetch, told before the call returns.
    calls.clear();
    ResourceUpdate::Instance().AsyncLoadChildModule(
        "game1", [&](bool ok, const std::string& m) { calls.push_back((ok ? "ok:" : "none:") + m); }, nullptr,
        nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"none:game1"});
    // A module name is one folder name.
    EXPECT_THROW(AssetCheckModule::Instance().GetModule("../x"), std::invalid_argument);
    EXPECT_THROW(AssetCheckModule::Instance().GetModule("a/b"), std::invalid_argument);
}

TEST_F(ResourceUpdateTest, ADataFolderThatTakesNoFilesFailsTheDownloadInsteadOfPassingIt) {
    Serve({{"a.lo", "a"}});
    // The data folder's place is taken by a plain file.
    const std::string data = Util::DataPath();
    std::filesystem::remove_all(data);
    ASSERT_TRUE(engine::File::WriteAllText(data.substr(0, data.size() - 1), "not a folder"));
    Check();
    ASSERT_TRUE(StepUntil([&] { return Tipped(); }));
    EXPECT_EQ(recorder->notices.back(), kLan2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Ostrel::Game::ResAssetPathHelper::Instance().pathDic().count("a.lo"), 0u);
}

}  // namespace

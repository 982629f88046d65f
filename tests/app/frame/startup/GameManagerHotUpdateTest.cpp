// The game manager's road in the plain mode: the hot update from the version
// file built from the settings, "UNWANTED_UPDATE", then one Lua start however
// often a check completes; the tip's OK button restarts the check.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/GameStart.h"
#include "resources/bundles/paths/Global.h"
#include "support/AppHostTestSupport.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/PanelTestSupport.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::GameManager;
using testsupport::HttpReply;

class GameManagerHotUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetStartUp();
        testsupport::UseAppManagers();
        testsupport::ResetHotUpdate();
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": false,
                                 "ConfigUrl": ")" +
                                 server.Url("/") + R"(", "SubFolderPath": "Game",
                                 "AndroidFileName": "v.xml"}})");
        testsupport::WriteBuiltinStartUpTemplates(folders.root());
        server.Route("/Game/v.xml", HttpReply::Text(testsupport::VersionXml(server.Url("/res/"))));
        server.Route("/res/files.txt", HttpReply::Text(testsupport::ListLine("a.lo", "bytes of a") + "\n"));
        server.Route("/res/a.lo", HttpReply::Bytes("bytes of a", "application/octet-stream"));
    }
    void TearDown() override {
        testsupport::ResetStartUp();
        testsupport::ResetHotUpdate();
    }
    GameManager* Boot() {
        auto* root = engine::GameObject::Create("root");
        recorder = engine::GameObject::Create("UpdatePanel")->AddComponent<testsupport::NoticeRecorder>();
        root->AddComponent<DravikGame::GameStart>();
        player.Step();  // the start step adds the managers
        return DravikGame::SingleT<DravikGame::AppFacade>::Instance().GetManager<GameManager>("GameManager");
    }
    std::size_t Asked(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    std::size_t LuaStarts() const {
        const auto lines = log.Lines(engine::LogLevel::Info);
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "加载 lua文件结束"));
    }
    bool StepUntil(const std::function<bool()>& cond) { return testsupport::StepUntil(player, cond); }

    engine::LogCapture log;
    testsupport::AppFolders folders;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    testsupport::NoticeRecorder* recorder = nullptr;
};

TEST_F(GameManagerHotUpdateTest, TheCheckRunsFromTheSettingsAddressAndLuaStartsOnceAfterIt) {
    GameManager* game = Boot();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Ostrel::Game::Global::configUrl, server.Url("/Game/v.xml"));
    ASSERT_TRUE(StepUntil([&] { return LuaStarts() == 1; }));
    EXPECT_EQ(Asked("/Game/v.xml"), 1u);
    EXPECT_EQ(Asked("/res/a.lo"), 1u);
    EXPECT_EQ(recorder->notices.back(), "UNWANTED_UPDATE:Download successful!");
    EXPECT_TRUE(log.Contains("configUrl: 开始 下载配置文件" + server.Url("/Game/v.xml")));
    const auto lines = log.Lines(engine::LogLevel::Info);
    const auto at = [&](const char* text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(at("结束 下载配置文件"), at("开始加载 abundleinfo文件"));
    EXPECT_LT(at("开始加载 abundleinfo文件"), at("开始加载 lua文件"));
    EXPECT_LT(at("开始加载 lua文件"), at("加载 lua文件结束"));

    // A second completed check (the OK button) runs the check again, but not Lua.
    game->ClickTipBtnReloadSource();
    ASSERT_TRUE(StepUntil([&] { return Asked("/res/files.txt") == 2; }));
    player.StepFrames(10);
    EXPECT_EQ(Asked("/Game/v.xml"), 2u);
    EXPECT_EQ(LuaStarts(), 1u);
    EXPECT_EQ(recorder->Count("UNWANTED_UPDATE"), 1u);
}

TEST_F(GameManagerHotUpdateTest, AfterThreeFailedVersionFetchesTheOkButtonRestartsTheCheck) {
    for (int i = 0; i < 3; ++i) server.Queue("/Game/v.xml", HttpReply::Text("", 502));
    GameManager* game = Boot();
    ASSERT_TRUE(StepUntil([&] { return recorder->Count("UpdateTips") == 1; }));
    player.StepFrames(5);
    EXPECT_EQ(Asked("/Game/v.xml"), 3u);
    EXPECT_EQ(LuaStarts(), 0u);
    game->ClickTipBtnReloadSource();  // the update panel's OK button on an "UpdateTips" box
    ASSERT_TRUE(StepUntil([&] { return LuaStarts() == 1; }));
    EXPECT_EQ(Asked("/Game/v.xml"), 4u);
    EXPECT_EQ(recorder->Count("UNWANTED_UPDATE"), 0u);  // the restart sends none
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/io/Directory.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "framework/frame/FrameUtil.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/requests/LoadManager.h"
#include "resources/scenes/GameSceneManager.h"
#include "support/FrameworkTestAccess.h"
#include "support/ResourceTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using namespace Ostrel::Game;
using Ostrel::Framework::SingleTestAccess;

class GameSceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::GameObject* host = engine::GameObject::Create("root");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<testsupport::FrameDriver>();
        Ostrel::Framework::CoroutineUtil::M_config(host);
        engine::SceneManager::AddBuildScene("Main", R"({"objects": [{"name": "MainRoot"}]})");
        engine::BundleWriter w;
        w.AddScene("Lobby", R"({"objects": [{"name": "LobbyRoot"}]})");
        engine::Directory::CreateDirectory(folders.persistent() + "/scenes");
        ASSERT_TRUE(w.WriteToFile(folders.persistent() + "/scenes/lobby.lo"));
        ResAssetPathHelper::Instance().AddPath("scenes/lobby.lo", folders.persistent() + "/scenes/lobby.lo");
        AssetBundleManager::Instance().manifest = std::make_shared<engine::AssetBundleManifest>(
            std::map<std::string, std::vector<std::string>>{{"scenes/lobby.lo", {}}});
    }
    void TearDown() override {
        Reset();
        engine::SceneManager::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static void Reset() { testsupport::ResetResourceSystem(); }
    int StepUntil(const bool& flag, int limit = 200) {
        int frames = 0;
        while (!flag && frames < limit) {
            player.Step();
            ++frames;
        }
        return frames;
    }
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    GameSceneManager scenes;
};

std::vector<int> Range(int from, int to, int step) {
    std::vector<int> v;
    for (int i = from; i <= to; i += step) v.push_back(i);
    return v;
}

TEST_F(GameSceneManagerTest, ABuildSceneReportsTwoToHundredOneValuePerFrame) {
    std::vector<std::string> order;
    std::vector<int> percent;
    bool loaded = false;
    scenes.LoadBuildScene(
        "Main", [&] { order.push_back("preLoad"); }, [&](int p) { percent.push_back(p); },
        [&] { loaded = true; });
    ASSERT_EQ(order, std::vector<std::string>{"preLoad"});
    EXPECT_EQ(percent, std::vector<int>{2});  // the first step runs at once
    const int frames = StepUntil(loaded);
    EXPECT_EQ(percent, Range(2, 100, 2));
    EXPECT_EQ(frames, 50);
    EXPECT_TRUE(engine::GameObject::Find("MainRoot"));
}

TEST_F(GameSceneManagerTest, ABundleSceneOpensItsBundleFirst) {
    std::vector<int> percent;
    bool loaded = false;
    scenes.LoadDynamicScene(
        "scenes/Lobby", nullptr, [&](int p) { percent.push_back(p); }, [&] { loaded = true; }, std::nullopt);
    EXPECT_EQ(scenes.level_name(), "Lobby");
    EXPECT_FLOAT_EQ(scenes.assetLoadPercent(), 0.5f);
    StepUntil(loaded);
    ASSERT_TRUE(loaded);
    // The open finished before the request's next step, so the bundle phase reported nothing.
    EXPECT_EQ(percent, Range(51, 100, 1));
    EXPECT_TRUE(engine::GameObject::Find("LobbyRoot"));

    // Cached now: straight to the scene phase, which runs its 50 frames without a callback too.
    loaded = false;
    scenes.LoadDynamicScene(
        "scenes/lobby", nullptr, nullptr, [&] { loaded = true; }, std::vector<std::string>{});
    EXPECT_FLOAT_EQ(scenes.assetLoadPercent(), 0.0f);
    EXPECT_EQ(StepUntil(loaded), 50);
}

TEST_F(GameSceneManagerTest, AnUnknownSceneIsAnErrorWithoutLoaded) {
    bool loaded = false;
    bool pre = false;
    scenes.LoadBuildScene(
        "Nowhere", [&] { pre = true; }, nullptr, [&] { loaded = true; });
    EXPECT_TRUE(pre);
    StepUntil(loaded, 60);
    EXPECT_FALSE(loaded);
    // "scenes/Lobby.lo" names the scene "Lobby.lo", which the bundle does not carry.
    scenes.LoadDynamicScene(
        "scenes/Lobby.lo", nullptr, nullptr, [&] { loaded = true; }, std::nullopt);
    EXPECT_EQ(scenes.level_name(), "Lobby.lo");
    StepUntil(loaded, 80);
    EXPECT_FALSE(loaded);
}

}  // namespace

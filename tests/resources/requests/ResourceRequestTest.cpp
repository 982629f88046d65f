#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/io/Directory.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/frame/FrameUtil.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/requests/LoadManager.h"
#include "resources/requests/ResRequestManifest.h"
#include "support/FrameworkTestAccess.h"
#include "support/ResourceTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using namespace Ostrel::Game;
using Ostrel::Framework::SingleTestAccess;

class ResourceRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::GameObject::Create("driver")->AddComponent<testsupport::FrameDriver>();
        ResManager::Instance().SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
        engine::Directory::CreateDirectory(folders.persistent() + "/panels");
        Bundle("panels/vekmenu.lo", {{"title", "VekMenu"}, {"rules", "spin"}});
        Bundle("panels/common.lo", {{"shared", "common"}});
        AssetBundleManager::Instance().manifest =
            std::make_shared<engine::AssetBundleManifest>(std::map<std::string, std::vector<std::string>>{
                {"panels/vekmenu.lo", {"panels/common.lo"}}, {"panels/common.lo", {}}});
    }
    void TearDown() override {
        Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static void Reset() { testsupport::ResetResourceSystem(); }
    void Bundle(const std::string& name, std::vector<std::pair<std::string, std::string>> texts) {
        engine::BundleWriter w;
        for (auto& [n, t] : texts) w.AddAsset(n, engine::AssetType::TextAsset, t);
        const std::string path = folders.persistent() + "/" + name;
        ASSERT_TRUE(w.WriteToFile(path));
        ResAssetPathHelper::Instance().AddPath(name, path);
    }
    static std::string Text(const engine::Asset& a) {
        auto t = a.As<engine::TextAsset>();
        return t ? std::string(t->text()) : std::string("<nothing>");
    }
    // Steps until the queue is idle; the number of frames it took.
    int StepUntilIdle(int limit = 50) {
        int frames = 0;
        while (LoadManager::Instance().running && frames < limit) {
            player.Step();
            ++frames;
        }
        return frames;
    }

    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
};

TEST_F(ResourceRequestTest, TwoRequestsForOneBundleOpenItOnceAndEachLoadsItsAsset) {
    std::vector<std::string> got;
    std::vector<float> progress;
    ResManager::Instance().LoadAsset(
        "panels/VekMenu", "title", [&](const engine::Asset& a) { got.push_back("1:" + Text(a)); },
        [&](float p) { progress.push_back(p); });
    ResManager::Instance().LoadAsset(
        "panels/vekmenu.lo", "rules", [&](const engine::Asset& a) { got.push_back("2:" + Text(a)); },
        nullptr);
    auto& queue = LoadManager::Instance();
    ASSERT_EQ(queue.cache_request.size(), 2u);
    EXPECT_EQ(queue.loading_assets, (std::vector<std::string>{"panels/vekmenu.lo", "panels/common.lo"}));
    EXPECT_TRUE(got.empty());

    const int frames = StepUntilIdle();
    // The second-queued request is stepped first in each frame, so it loads first.
    EXPECT_EQ(got, (std::vector<std::string>{"2:spin", "1:VekMenu"}));
    // init, two opens (each finishing before the next step), check, start load, loaded, cmp.
    EXPECT_EQ(frames, 7);
    EXPECT_TRUE(progress.empty());  // every open finished before the request's next step
    EXPECT_TRUE(queue.loading_assets.empty());
    EXPECT_FALSE(queue.running);
    EXPECT_EQ(AssetBundleManager::Instance().GetAssetBundleCount(), 2);
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/vekmenu.lo"), 1);
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/common.lo"), 1);
}

TEST_F(ResourceRequestTest, EverythingCachedIsImmediate) {
    StepUntilIdle();
    ResManager::Instance().LoadAsset("panels/vekmenu", "title", nullptr, nullptr);
    StepUntilIdle();
    bool loaded = false;
    bool progressed = false;
    ResManager::Instance().LoadAsset(
        "panels/vekmenu", "rules", [&](const engine::Asset& a) { loaded = Text(a) == "spin"; },
        [&](float) { progressed = true; });
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(progressed);
    EXPECT_FALSE(LoadManager::Instance().running);

    std::vector<std::string> calls;
    ResManager::Instance().LoadAssetBylist(
        {"panels/VekMenu", "panels/common"}, [&] { calls.push_back("loaded"); },
        [&](float p) { calls.push_back("loading " + std::to_string(p)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"loading 1.000000", "loaded"}));
    // Use counts do not change on later walks; releases bring them down and close at zero.
    ResManager::Instance().UnLoad("VekMenu");
    EXPECT_EQ(AssetBundleManager::Instance().GetAssetBundle("panels/vekmenu.lo"), nullptr);
    EXPECT_TRUE(AssetBundleManager::Instance().GetAssetBundle("panels/common.lo"));
    EXPECT_EQ(ResManager::Instance().GetAsset("panels/common", "shared").name, "shared");
    EXPECT_FALSE(ResManager::Instance().GetAsset("panels/common", "absent"));
}

TEST_F(ResourceRequestTest, ARequestQueuedFromACallbackWaitsForTheNextFrame) {
    int firstFrame = -1;
    int secondFrame = -1;
    int frame = 0;
    ResManager::Instance().LoadAsset(
        "panels/common", "shared",
        [&](const engine::Asset&) {
            firstFrame = frame;
            // Queued inside the walk: stepped from the next frame on.
            ResManager::Instance().LoadAsset(
                "panels/common", "shared", [&](const engine::Asset&) { secondFrame = frame; }, nullptr);
        },
        nullptr);
    ASSERT_EQ(LoadManager::Instance().cache_request.size(), 1u);
    for (; frame < 20 && LoadManager::Instance().running; ++frame) player.Step();
    // The bundle is stored by then, so the second request was immediate.
    EXPECT_EQ(secondFrame, firstFrame);

    firstFrame = secondFrame = -1;
    std::optional<int> queuedAt;
    ResManager::Instance().SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
    bool done = false;
    ResManager::Instance().LoadAsset(
        std::vector<std::string>{"panels/vekmenu"}.front(), "title",
        [&](const engine::Asset&) {
            queuedAt = frame;
            // A manifest request queued from a callback runs in the frames that follow.
            LoadManager::Instance().AddToQueue(
                std::make_shared<ResRequestManifest>(folders.persistent() + "/none", [&] { done = true; }));
            EXPECT_EQ(LoadManager::Instance().cache_request.size(), 2u);
        },
        nullptr);
    for (frame = 0; frame < 30 && LoadManager::Instance().running; ++frame) player.Step();
    EXPECT_TRUE(queuedAt);
    EXPECT_TRUE(done);
}

TEST_F(ResourceRequestTest, ABundleThatCannotBeOpenedEndsTheRequestsWaitingForIt) {
    ResAssetPathHelper::Instance().AddPath("panels/broken.lo",
                                           folders.persistent() + "/panels/broken.lo");  // no file
    AssetBundleManager::Instance().manifest = std::make_shared<engine::AssetBundleManifest>(
        std::map<std::string, std::vector<std::string>>{{"panels/broken.lo", {}}});
    int normalCalls = 0;
    bool gotNothing = false;
    ResManager::Instance().LoadAsset(
        "panels/broken", "x",
        [&](const engine::Asset& a) {
            ++normalCalls;
            gotNothing = !a;
        },
        nullptr);
    // A second request for the same bundle waits for the first one's open.
    int waitingCalls = 0;
    ResManager::Instance().LoadAsset(
        "panels/broken", "y", [&](const engine::Asset&) { ++waitingCalls; }, nullptr);
    bool completed = false;
    std::vector<std::string> list{"panels/broken"};
    ResManager::Instance().LoadAsset(
        list, [&] { completed = true; }, nullptr);

    EXPECT_LT(StepUntilIdle(), 50);  // the queue runs empty: nothing waits for ever
    EXPECT_EQ(normalCalls, 1);
    EXPECT_TRUE(gotNothing);
    EXPECT_EQ(waitingCalls, 1);
    EXPECT_FALSE(completed);  // the list request ends without reporting success
    // The failure is forgotten with the queue: a later request tries the file again.
    EXPECT_FALSE(LoadManager::Instance().HasFailed("panels/broken.lo"));
}

TEST_F(ResourceRequestTest, TheManifestRequestHandsTheManifestToTheCache) {
    engine::BundleWriter w;
    w.AddAsset(
        "AssetBundleManifest", engine::AssetType::AssetBundleManifest,
        engine::AssetBundleManifest(std::map<std::string, std::vector<std::string>>{{"a/b.lo", {"a/c.lo"}}})
            .ToJson());
    ASSERT_TRUE(w.WriteToFile(folders.persistent() + "/abundleinfo"));
    AssetBundleManager::Instance().manifest.reset();
    int calls = 0;
    ResManager::Instance().LoadManifest(folders.persistent() + "/abundleinfo", [&] { ++calls; });
    StepUntilIdle();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(AssetBundleManager::Instance().manifest);
    EXPECT_EQ(AssetBundleManager::Instance().manifest->GetAllDependencies("a/b.lo"),
              std::vector<std::string>{"a/c.lo"});

    // A missing manifest bundle still calls back, and the cache has no manifest.
    AssetBundleManager::Instance().manifest.reset();
    ResManager::Instance().LoadManifest(folders.persistent() + "/missing", [&] { ++calls; });
    StepUntilIdle();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(AssetBundleManager::Instance().manifest);
    // The project-files mode calls back at once.
    ResManager::Instance().SetResModel(E_ResModel::assetdatabase, E_ResModel::assetdatabase);
    ResManager::Instance().LoadManifest("ignored", [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    ResManager::Instance().UnLoad("panels/vekmenu");  // does nothing in this mode
}

}  // namespace

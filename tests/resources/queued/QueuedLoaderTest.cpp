#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "frame/settings/AppConst.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/queued/AssetBundleWareHouseLoader.h"
#include "support/FrameworkTestAccess.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using namespace DravikGame;
using Ostrel::Framework::SingleTestAccess;

class QueuedLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
    }
    void TearDown() override {
        AppConst::EncryptABBol = false;
        StreamEncryption::encryKey = saved;
        SingleTestAccess::ResetDravikGame<Ostrel::Game::ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<Ostrel::Game::AssetBundleManager>();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    std::uint32_t saved = StreamEncryption::encryKey;
};

TEST_F(QueuedLoaderTest, AScrambledBundleOpensThroughAStreamKeptUntilTheOpenEnds) {
    AppConst::EncryptABBol = true;
    StreamEncryption::encryKey = 0x0BADF00D;
    engine::BundleWriter w;
    w.AddAsset("table", engine::AssetType::TextAsset, std::string_view("1,2"));
    auto bytes = w.Write();
    StreamEncryption::Scramble(bytes, StreamEncryption::encryKey);
    engine::Directory::CreateDirectory(folders.persistent() + "/games");
    const std::string path = folders.persistent() + "/games/slots.lo";
    ASSERT_TRUE(engine::File::WriteAllBytes(path, bytes));
    Ostrel::Game::ResAssetPathHelper::Instance().AddPath("games/slots.lo", path);

    AssetBundleWareHouseLoader house;
    std::vector<std::string> opened;
    auto task = house.AddLoadAssetTask("games/Slots", [&](AssetBundleLoader& l) {
        auto b = l.InterpreteData();
        opened.push_back(b ? b->LoadAsset("table").name : "<no bundle>");
    });
    EXPECT_EQ(house.AddLoadAssetTask("games/Slots", nullptr), task);  // one task per text
    LoaderGameProgress progress;
    progress.loaderList = {task};
    progress.progressName = "slots";
    std::vector<float> reported;
    bool done = false;
    progress.onProgress = [&](float p, const std::string&) { reported.push_back(p); };
    progress.onLoadDone = [&](const std::string& n, bool ok) { done = ok && n == "slots"; };

    for (int i = 0; i < 10 && !done; ++i) {
        house.FixedUpdate();
        progress.FixedUpdate();
        player.Step();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"table"});
    EXPECT_EQ(task->state, LoadTaskStatus::Done);
    EXPECT_TRUE(done);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1.0f);
    house.FixedUpdate();
    EXPECT_TRUE(house.loaderTaskDic.empty());
    EXPECT_FALSE(house.m_Curloading);
}

}  // namespace

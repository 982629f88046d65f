#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/bundles/ResAssetPathHelper.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/ResourceManager.h"
#include "support/FrameworkTestAccess.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::ResourceManager;
using namespace Ostrel::Game;
using Ostrel::Framework::SingleTestAccess;

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        ResManager::Instance().SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
        engine::Texture2D tex(4, 2);
        engine::BundleWriter menu;
        menu.AddAsset("vekAtlas", engine::AssetType::Texture2D, tex.EncodeToPNG());
        menu.AddAsset("coin", engine::AssetType::Sprite, std::string_view(), {{"texture", "vekAtlas"}, {"rect", {0, 0, 2, 2}}});
        menu.AddAsset("vekAtlas", engine::AssetType::SpriteAtlas, std::string_view(), {{"sprites", {"coin"}}});
        menu.AddAsset("vekmenuPanel", engine::AssetType::GameObject, std::string_view(R"({"name": "p"})"));
        menu.AddAsset("rewardPanel", engine::AssetType::GameObject, std::string_view(R"({"name": "r"})"));
        Write("panels/vekmenu.lo", menu);
        engine::BundleWriter common;
        common.AddAsset("shared", engine::AssetType::TextAsset, std::string_view("s"));
        Write("common/sounds.lo", common);
        AssetBundleManager::Instance().manifest = std::make_shared<engine::AssetBundleManifest>(
            std::map<std::string, std::vector<std::string>>{{"panels/vekmenu.lo", {"common/sounds.lo"}}, {"common/sounds.lo", {}}});
    }
    void TearDown() override {
        Reset();
        ResourceManager::hooks() = {};
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static void Reset() {
        SingleTestAccess::ResetDravikGame<ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<AssetBundleManager>();
        SingleTestAccess::ResetFramework<ResManager>();
    }
    void Write(const std::string& name, const engine::BundleWriter& w) {
        const std::string path = folders.persistent() + "/" + name;
        engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(w.WriteToFile(path));
        ResAssetPathHelper::Instance().AddPath(name, path);
    }
    testsupport::AppFolders folders;
    ResourceManager res;
};

TEST_F(ResourceManagerTest, TypedLoadsOpenTheBundleAndItsDependenciesAtOnce) {
    const auto a = res.GetSprite("VekMenu", "coin");
    const auto b = res.GetSprite("vekmenu", "coin");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(res.hasAssetBundle("panels/vekmenu.lo"));
    EXPECT_TRUE(res.hasAssetBundle("sounds"));
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/vekmenu.lo"), 1);
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("common/sounds.lo"), 1);
    EXPECT_EQ(res.GetAtlasSprite("VEKMENU", "vekAtlas", "coin"), a);  // counts unchanged by later loads
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/vekmenu.lo"), 1);
    EXPECT_FALSE(res.GetAtlasSprite("vekmenu", "noAtlas", "coin"));
    EXPECT_FALSE(res.GetSprite("missing", "coin"));
}

TEST_F(ResourceManagerTest, LoadPrefabKeepsTheFoundTemplates) {
    std::size_t handed = 99;
    const auto found = res.LoadPrefab("VekMenu", {"vekmenuPanel", "nothing", "rewardPanel"},
                                      [&](const std::vector<engine::Asset>& list) { handed = list.size(); });
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(handed, 2u);
    EXPECT_EQ(found[1].name, "rewardPanel");
    EXPECT_EQ(res.LoadMaterial("vekmenu", {"vekmenuPanel"}, nullptr).size(), 0u);  // typed: not a material
}

TEST_F(ResourceManagerTest, ModuleNamesAreOneSafeSegment) {
    std::vector<std::string> asked;
    ResourceManager::hooks().moduleListPaths = [&](const std::string& m) -> std::optional<std::vector<std::string>> {
        asked.push_back(m);
        return std::vector<std::string>{"panels/vekmenu.lo", "common/sounds.lo"};
    };
    ResourceManager::hooks().needDownloadBytes = [&](const std::string& m) -> std::int64_t {
        asked.push_back(m);
        return 1234;
    };
    for (const char* bad : {"../x", "a/b", "", "..", "a\\b"}) {
        res.UnloadModuleAssetBundle(bad);
        EXPECT_EQ(res.NeedLoadSingleGame(bad), 0) << bad;
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(res.NeedLoadSingleGame("slots"), 1234);

    // A module whose bundles each have the count 1: all closed.
    res.GetSprite("vekmenu", "coin");
    res.UnloadModuleAssetBundle("slots");
    EXPECT_EQ(AssetBundleManager::Instance().GetAssetBundleCount(), 0);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());

    // The project-files mode never asks the hot update.
    engine::File::WriteAllText(folders.builtin() + "/BuildServerSettings.json", R"({"ServerSettings": {"environmentalType": 1}})");
    asked.clear();
    EXPECT_EQ(res.NeedLoadSingleGame("slots"), 0);
    EXPECT_TRUE(asked.empty());
}

}  // namespace

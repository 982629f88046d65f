/*
 * Walks dependency lists, counts uses and closes bundles in an AssetBundleManager, with small
 * in-memory bundles in place of files. The fixture registers five names with the shared path
 * helper. The tests ask by full names such as "p/a.lo" but store bundles under short keys such as
 * "a". CheckCacheAll reports what is missing and also sets the counts that the releases later
 * bring down to zero, so a walk comes before the stores and the releases.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "support/FrameworkTestAccess.h"

namespace {

using Ostrel::Game::AssetBundleManager;
using Ostrel::Game::ResAssetBundle;
using Ostrel::Game::ResAssetPathHelper;
using List = std::optional<std::vector<std::string>>;

// Each call builds and opens a new one-asset bundle, so two holders stored under one key can be
// told apart by their pointers.
std::shared_ptr<ResAssetBundle> Holder() {
    engine::BundleWriter w;
    w.AddAsset("a", engine::AssetType::TextAsset, std::string_view("x"));
    const auto bytes = w.Write();
    return std::make_shared<ResAssetBundle>(engine::AssetBundle::LoadFromMemory(bytes));
}

class AssetBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path helper is a singleton, so names left by an earlier test would still resolve
        // here.
        Ostrel::Framework::SingleTestAccess::ResetDravikGame<ResAssetPathHelper>();
        for (const char* name : {"p/a.lo", "p/b.lo", "p/c.lo", "p/x.lo", "p/y.lo"})
            ResAssetPathHelper::Instance().AddPath(name, std::string("/data/") + name);
    }
    void TearDown() override {
        Ostrel::Framework::SingleTestAccess::ResetDravikGame<ResAssetPathHelper>();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    void UseManifest(std::map<std::string, std::vector<std::string>> deps) {
        cache.SetManifest(std::make_shared<engine::AssetBundleManifest>(std::move(deps)));
    }
    AssetBundleManager cache;
};

TEST_F(AssetBundleManagerTest, AFirstRequestGathersTheBundleAndItsDependenciesAndCountsThem) {
    // c can be reached twice, directly from a and through b. The missing list names it once, while
    // its count goes up to 2.
    UseManifest({{"p/a.lo", {"p/b.lo", "p/c.lo"}}, {"p/b.lo", {"p/c.lo"}}});
    List missing;
    EXPECT_FALSE(cache.CheckCacheAll("p/a.lo", missing));
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, (std::vector<std::string>{"p/a.lo", "p/b.lo", "p/c.lo"}));
    // a: requested (1); b: listed by a (1); c: listed by a and by b's first walk (2).
    EXPECT_EQ(cache.dict_assetbundle_use,
              (std::map<std::string, int>{{"p/a.lo", 1}, {"p/b.lo", 1}, {"p/c.lo", 2}}));

    for (const char* key : {"a", "b", "c"}) cache.AddAssetBundle(key, Holder());
    // A full cache answers true and also empties the optional, so the list from the earlier call
    // does not linger.
    EXPECT_TRUE(cache.CheckCacheAll("p/a.lo", missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(cache.dict_assetbundle_use.at("p/c.lo"), 2);  // later walks leave the counts alone
    // No path x/a.lo was registered, yet the bundle is found: the folder part does not matter to
    // this lookup.
    EXPECT_TRUE(cache.CheckCacheItem("x/a.lo"));
}

TEST_F(AssetBundleManagerTest, ACycleInTheDependencyListsEndsTheWalk) {
    UseManifest({{"p/x.lo", {"p/y.lo"}}, {"p/y.lo", {"p/x.lo"}}});
    List missing;
    EXPECT_FALSE(cache.CheckCacheAll(std::vector<std::string>{"p/x.lo", "p/x.lo"}, missing));
    ASSERT_TRUE(missing);
    // A name can stand in the missing list more than once, so it must not be read as a set.
    EXPECT_EQ(*missing, (std::vector<std::string>{"p/x.lo", "p/y.lo", "p/x.lo"}));
}

TEST_F(AssetBundleManagerTest, ReleasesCloseABundleWhenItsCountReachesZero) {
    UseManifest({{"p/a.lo", {"p/b.lo"}}});
    List missing;
    cache.CheckCacheAll("p/a.lo", missing);
    cache.AddAssetBundle("a", Holder());
    cache.AddAssetBundle("b", Holder());
    // This extra reference keeps the holder alive after the cache drops it, so its unloaded flag
    // can still be read below.
    auto first = cache.GetAssetBundle("p/a.lo");
    cache.AddAssetBundle("a", Holder());  // a second holder is dropped
    EXPECT_EQ(cache.GetAssetBundle("p/a.lo"), first);
    // The amount is added to the 1 from the walk, so two releases are needed before the bundle
    // closes.
    cache.SetAssetbundleUseCount("p/a.lo", 1, true);  // count 2

    cache.UnLoadAsset("p/a.lo", "");
    // The first release takes the count from 2 to 1, and both bundles stay stored.
    EXPECT_EQ(cache.GetAssetBundleCount(), 2);
    cache.UnLoadAsset("p/a.lo", "");
    EXPECT_EQ(cache.GetAssetBundle("p/a.lo"), nullptr);
    EXPECT_TRUE(first->assetbundle->unloaded());
    // The count entry stays at 0 after the close, while the dependency record is erased.
    EXPECT_EQ(cache.dict_assetbundle_use.at("p/a.lo"), 0);
    EXPECT_FALSE(cache.dict_assetbundle_dependencies.count("p/a.lo"));
    EXPECT_TRUE(cache.GetAssetBundle("p/b.lo"));  // dependencies stay open
    // A name without a count, or not stored, changes nothing.
    cache.UnLoadAsset("p/c.lo", "");
    cache.UnLoadAsset("p/a.lo", "");
    // A further release does not push the count below zero.
    EXPECT_EQ(cache.dict_assetbundle_use.at("p/a.lo"), 0);
}

TEST_F(AssetBundleManagerTest, AWalkBeforeTheManifestHasNoDependencies) {
    List missing;
    EXPECT_FALSE(cache.CheckCacheAll("p/a.lo", missing));
    EXPECT_EQ(*missing, std::vector<std::string>{"p/a.lo"});
    EXPECT_FALSE(cache.GetAllAssetBundlesName());
    // Once the manifest is there the next walk is a first walk.
    UseManifest({{"p/a.lo", {"p/b.lo"}}});
    EXPECT_FALSE(cache.CheckCacheAll("p/a.lo", missing));
    EXPECT_EQ(*missing, (std::vector<std::string>{"p/a.lo", "p/b.lo"}));
    EXPECT_EQ(cache.dict_assetbundle_use.at("p/b.lo"), 1);
}

}  // namespace

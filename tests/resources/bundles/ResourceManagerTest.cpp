/*
 * Drives ResourceManager through loads from bundles on disk, the sizing and release of child
 * modules, and downloads from a loopback server. Loads depend on singletons for the root folders,
 * the registered paths and the open bundles with their counts; module work depends on those of the
 * hot update. These outlive a test, so the fixtures reset them. Downloads move on as SteppedPlayer
 * steps frames: the tests step until a condition holds, then compare the recorded callbacks and
 * the requests the server counted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "frame/settings/AppConst.h"
#include "frame/util/Util.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/ResourceManager.h"
#include "resources/bundles/cache/AssetBundleManager.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/hotupdate/check/AssetCheckModule.h"
#include "resources/hotupdate/download/ResourceUpdate.h"
#include "resources/hotupdate/helpers/StupidChildGameHelper.h"
#include "support/FrameworkTestAccess.h"
#include "support/HotUpdateTestSupport.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::ResourceManager;
using namespace Ostrel::Game;
using Ostrel::AssetCheck::AssetCheckModule;
using Ostrel::AssetCheck::ResourceUpdate;
using Ostrel::Framework::SingleTestAccess;
using testsupport::HttpReply;
using namespace std::chrono_literals;

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetHotUpdate();
        Reset();
        // This must follow Reset, which discards the ResManager that holds the modes.
        ResManager::Instance().SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
        engine::Texture2D tex(4, 2);
        engine::BundleWriter menu;
        // The texture and the atlas below share the name vekAtlas, so a lookup has to go by type
        // as well as by name.
        menu.AddAsset("vekAtlas", engine::AssetType::Texture2D, tex.EncodeToPNG());
        // The sprite has no bytes of its own: it is a 2 by 2 cut from the 4 by 2 texture, which it
        // refers to by name.
        menu.AddAsset("coin", engine::AssetType::Sprite, std::string_view(),
                      {{"texture", "vekAtlas"}, {"rect", {0, 0, 2, 2}}});
        menu.AddAsset("vekAtlas", engine::AssetType::SpriteAtlas, std::string_view(),
                      {{"sprites", {"coin"}}});
        menu.AddAsset("vekmenuPanel", engine::AssetType::GameObject, std::string_view(R"({"name": "p"})"));
        menu.AddAsset("rewardPanel", engine::AssetType::GameObject, std::string_view(R"({"name": "r"})"));
        Write("panels/vekmenu.lo", menu);
        engine::BundleWriter common;
        common.AddAsset("shared", engine::AssetType::TextAsset, std::string_view("s"));
        Write("common/sounds.lo", common);
        // The menu depends on the sounds bundle, so loading anything from the menu has to open
        // both. The keys are the full names under which the bundles are registered.
        AssetBundleManager::Instance().manifest =
            std::make_shared<engine::AssetBundleManifest>(std::map<std::string, std::vector<std::string>>{
                {"panels/vekmenu.lo", {"common/sounds.lo"}}, {"common/sounds.lo", {}}});
    }
    void TearDown() override {
        Reset();
        testsupport::ResetHotUpdate();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    // Drops the registered paths, the cached bundles with their counts, and the modes. It runs
    // before and after each test, so none depends on what ran earlier.
    static void Reset() {
        SingleTestAccess::ResetDravikGame<ResAssetPathHelper>();
        SingleTestAccess::ResetFramework<AssetBundleManager>();
        SingleTestAccess::ResetFramework<ResManager>();
    }
    // A bundle needs both the file on disk and the path entry to be loadable. A failed ASSERT
    // leaves only this helper, so the path stays unregistered while the test goes on.
    void Write(const std::string& name, const engine::BundleWriter& w) {
        const std::string path = folders.persistent() + "/" + name;
        engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(w.WriteToFile(path));
        ResAssetPathHelper::Instance().AddPath(name, path);
    }
    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    ResourceManager res;
};

TEST_F(ResourceManagerTest, TypedLoadsOpenTheBundleAndItsDependenciesAtOnce) {
    const auto a = res.GetSprite("VekMenu", "coin");
    const auto b = res.GetSprite("vekmenu", "coin");
    ASSERT_TRUE(a);
    // Both spellings lead to the same open bundle, and the second load returns the same sprite
    // object.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(res.hasAssetBundle("panels/vekmenu.lo"));
    // Nobody asked for sounds by name; it was opened as a dependency, and the short key finds it.
    EXPECT_TRUE(res.hasAssetBundle("sounds"));
    // Two loads have run, but the count is 1: it rises at the first walk, not with each load.
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/vekmenu.lo"), 1);
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("common/sounds.lo"), 1);
    EXPECT_EQ(res.GetAtlasSprite("VEKMENU", "vekAtlas", "coin"), a);  // counts unchanged by later loads
    EXPECT_EQ(AssetBundleManager::Instance().dict_assetbundle_use.at("panels/vekmenu.lo"), 1);
    // The sprite exists in the bundle, but a missing atlas still gives null; there is no fallback
    // to a plain sprite lookup.
    EXPECT_FALSE(res.GetAtlasSprite("vekmenu", "noAtlas", "coin"));
    EXPECT_FALSE(res.GetSprite("missing", "coin"));
}

TEST_F(ResourceManagerTest, LoadPrefabKeepsTheFoundTemplates) {
    // The start value 99 cannot be a real result, so a callback that never ran would be noticed.
    std::size_t handed = 99;
    const auto found = res.LoadPrefab("VekMenu", {"vekmenuPanel", "nothing", "rewardPanel"},
                                      [&](const std::vector<engine::Asset>& list) { handed = list.size(); });
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(handed, 2u);
    // Names not found are left out without a gap, so positions shift: rewardPanel was third in the
    // request and is second here. Match results by name, not by index.
    EXPECT_EQ(found[1].name, "rewardPanel");
    // The asset exists but has another type, so it is not returned. The callback may be null.
    EXPECT_EQ(res.LoadMaterial("vekmenu", {"vekmenuPanel"}, nullptr).size(), 0u);  // typed: not a material
}

// The child module "slots": its local list names files of the module folder
// with their sizes; the given ones are written there with their bytes.
void WriteModule(const std::map<std::string, std::string>& listed,
                 const std::map<std::string, std::string>& present,
                 const std::map<std::string, std::string>& listedBytes = {}) {
    std::string list;
    for (const auto& [path, bytes] : listed) {
        // A line has the form path|digest|size. Content given in listedBytes replaces the real
        // content for digest and size, which makes the file on disk look outdated.
        const auto actual = listedBytes.count(path) ? listedBytes.at(path) : bytes;
        list += path + "|" + Util::md5Data(actual) + "|" + std::to_string(actual.size()) + "\n";
    }
    // The list carries the name of its module: slots/slots.txt.
    const std::string folder = Util::DataPath() + "slots/";
    ASSERT_TRUE(engine::Directory::CreateDirectory(folder));
    ASSERT_TRUE(engine::File::WriteAllText(folder + "slots.txt", list));
    // The list is replaced as a whole, but files from an earlier call stay on disk. The size test
    // relies on this for a.lo in its second call.
    for (const auto& [path, bytes] : present) ASSERT_TRUE(engine::File::WriteAllText(folder + path, bytes));
}

// These two settings decide whether a module is compared with its list: that happens in mode 2
// with the hot update on, while mode 1, or the hot update being off, gives the size 0.
void UseSettings(const testsupport::AppFolders& folders, int mode, bool hotUpdate) {
    engine::File::WriteAllText(folders.builtin() + "/BuildServerSettings.json",
                               R"({"ServerSettings": {"environmentalType": )" + std::to_string(mode) +
                                   R"(, "asset_hot_update": )" + (hotUpdate ? "true" : "false") + "}}");
    engine::Resources::ClearCache();  // read again on next use
}

TEST_F(ResourceManagerTest, NeedLoadSingleGameCountsTheBytesOfTheModulesOutdatedFiles) {
    // a.lo is current, b.lo is missing, c.lo differs from its listed digest.
    WriteModule({{"a.lo", "aaaa"}, {"b.lo", std::string(1000, 'b')}, {"c.lo", "cc"}},
                {{"a.lo", "aaaa"}, {"c.lo", "old"}}, {{"c.lo", std::string(234, 'c')}});
    UseSettings(folders, 2, true);
    // The sum is 1000 for b.lo and 234 for c.lo. Sizes come from the list, not from the three old
    // bytes of c.lo on disk, and the current a.lo adds nothing.
    EXPECT_EQ(res.NeedLoadSingleGame("Slots"), 1234);  // any case: the module "slots"
    // This is a reference to the live map, so the check near the end sees modules added in
    // between.
    const auto& modules = AssetCheckModule::Instance().dict_modulefile;
    ASSERT_EQ(modules.count("slots"), 1u);
    EXPECT_EQ(modules.at("slots")->m_updateList.size(), 2u);
    // The current file was registered where it lies.
    EXPECT_EQ(ResAssetPathHelper::Instance().GetAssetBundlePath("a.lo"), Util::DataPath() + "slots/a.lo");

    // Once the files are in place nothing is left to fetch.
    WriteModule({{"a.lo", "aaaa"}, {"b.lo", std::string(1000, 'b')}, {"c.lo", std::string(234, 'c')}},
                {{"b.lo", std::string(1000, 'b')}, {"c.lo", std::string(234, 'c')}});
    // The list is read again on each call; a remembered result would still be 1234.
    EXPECT_EQ(res.NeedLoadSingleGame("slots"), 0);

    // With the hot update off every module is current; the project-files
    // mode, and names that are no module, never reach the hot update.
    WriteModule({{"b.lo", "new bytes"}}, {});
    UseSettings(folders, 2, false);
    // b.lo now differs from its list entry, so this 0 comes from the switch and not from matching
    // files.
    EXPECT_EQ(res.NeedLoadSingleGame("slots"), 0);
    UseSettings(folders, 1, true);
    EXPECT_EQ(res.NeedLoadSingleGame("other"), 0);
    UseSettings(folders, 2, true);
    for (const char* bad : {"../x", "a/b", "", "..", "a\\b"})
        EXPECT_EQ(res.NeedLoadSingleGame(bad), 0) << bad;
    // Neither "other" nor the refused names left a module entry behind.
    EXPECT_EQ(modules.size(), 1u);
    // The list and files are the same as for the zeros above, and "new bytes" has nine characters,
    // so only the settings made the difference.
    EXPECT_EQ(res.NeedLoadSingleGame("slots"), 9);
}

TEST_F(ResourceManagerTest, UnloadModuleAssetBundleReleasesEveryBundleTheModuleLists) {
    // The list names the bundles by their file names, relative to the module folder.
    WriteModule({{"vekmenu.lo", "m"}, {"sounds.lo", "s"}}, {});
    res.GetSprite("vekmenu", "coin");  // opens vekmenu and its dependency, each with the count 1
    ASSERT_EQ(AssetBundleManager::Instance().GetAssetBundleCount(), 2);

    // No list, no module, or no module name: nothing is released.
    res.UnloadModuleAssetBundle("nolist");
    for (const char* bad : {"../slots", "a/b", "", ".."}) res.UnloadModuleAssetBundle(bad);
    EXPECT_EQ(AssetBundleManager::Instance().GetAssetBundleCount(), 2);
    // "nolist" is a valid module name and gets an entry even without a list. The refused names get
    // none, so the map holds just this one.
    EXPECT_EQ(AssetCheckModule::Instance().dict_modulefile.count("nolist"), 1u);
    EXPECT_EQ(AssetCheckModule::Instance().dict_modulefile.size(), 1u);

    // The list says vekmenu.lo and sounds.lo, while the bundles were registered under panels/ and
    // common/; the file name is enough to find them. Each count drops from 1 to 0, which closes
    // the bundle.
    res.UnloadModuleAssetBundle("slots");
    EXPECT_EQ(AssetBundleManager::Instance().GetAssetBundleCount(), 0);
    // The cache could forget a bundle without closing it, so the engine's own list is checked too.
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    // The module took its local list as its list.
    EXPECT_EQ(AssetCheckModule::Instance().dict_modulefile.at("slots")->remote_file_list.size(), 2u);
}

// A child module downloaded from the loopback content server.
class ChildDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 2, "asset_hot_update": true}})");
        testsupport::HotUpdateRoot();
        // Downloads build on this address: followed by game1/a.lo it leads to the route
        // /game1/a.lo that Serve sets up.
        AppConst::res_url = server.Url("/");
    }
    // The callbacks passed in Start hold a pointer to this fixture, so downloads and coroutines
    // have to be dropped before it is destroyed.
    void TearDown() override {
        testsupport::ResetHotUpdate();
        Ostrel::Framework::CoroutineTestAccess::Reset();
    }
    // Lists the files in game1's local list and serves them.
    void Serve(const std::map<std::string, std::string>& files) {
        std::string list;
        for (const auto& [path, bytes] : files) {
            list += testsupport::ListLine(path, bytes) + "\n";
            // This is the standing answer. A reply queued for the same path is used first, so a
            // test can let one request fail and the next succeed.
            server.Route("/game1/" + path, HttpReply::Bytes(bytes, "application/octet-stream"));
        }
        ASSERT_TRUE(engine::Directory::CreateDirectory(Util::DataPath() + "game1"));
        // Only the list is written, not the files, so each listed file counts as missing and will
        // be downloaded.
        ASSERT_TRUE(engine::File::WriteAllText(Util::DataPath() + "game1/game1.txt", list));
    }
    // Each outcome is recorded as text, so a single comparison shows which callback ran, for which
    // module, and that it ran once.
    void Start() {
        StupidChildGameHelper::Instance().AsyncLoadChildModule(
            "game1", [this](bool ok, const std::string& m) { calls.push_back((ok ? "ok:" : "none:") + m); },
            nullptr, [this](const std::string& n) { calls.push_back("error:" + n); });
    }
    App::LoaderData::Ptr Load(const std::string& file) const {
        // The call to at() throws when no download of game1 is known, so Start has to come first.
        // A file outside the download gives null.
        for (const auto& d : ResourceUpdate::Instance().loaderProgressesDic.at("game1")->loaderList)
            if (d->fileName == file) return d;
        return nullptr;
    }

    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    ResourceManager res;
    std::vector<std::string> calls;
};

TEST_F(ChildDownloadTest, ALoadIsInProgressByItsExactPathNeverByTheModuleName) {
    const std::string big(100000, 'x');
    Serve({{"big.lo", big}});
    // The slow reply keeps the load running long enough to be observed between its start and its
    // end.
    server.Queue("/game1/big.lo", HttpReply::Slow(big, 10, 20ms));
    Start();
    const auto load = Load("big.lo");
    ASSERT_TRUE(load);
    EXPECT_TRUE(res.isGameLoadingInProgress(load->path));  // queued
    // A request counted by the server is the sign that the load has left the queue.
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return server.CountOf("/game1/big.lo") == 1; }));
    EXPECT_TRUE(res.isGameLoadingInProgress(load->path));  // running
    EXPECT_FALSE(res.isGameLoadingInProgress("game1"));
    // The path of a load includes the query after "?", and without it the text no longer matches.
    EXPECT_FALSE(res.isGameLoadingInProgress(load->path.substr(0, load->path.find('?'))));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"ok:game1"});
    // A finished load is no longer in progress, although its path has not changed.
    EXPECT_FALSE(res.isGameLoadingInProgress(load->path));
}

TEST_F(ChildDownloadTest, ReLoadSingleGameFetchesTheFailedFilesOfARunningDownloadAgain) {
    const std::string big(100000, 'x');
    Serve({{"a.lo", "child a"}, {"big.lo", big}});
    // Only the first request for a.lo fails. The slow big.lo keeps the whole download running
    // meanwhile, which leaves time for a reload.
    server.Queue("/game1/a.lo", HttpReply::Text("", 500));
    server.Queue("/game1/big.lo", HttpReply::Slow(big, 20, 20ms));
    Start();
    const auto a = Load("a.lo");
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return a->state() == App::LoaderSate::load_error; }));
    // This checks the premise of the test: one file has failed, but the download as a whole has
    // not ended.
    ASSERT_EQ(ResourceUpdate::Instance().loaderProgressesDic.at("game1")->state, App::LoaderSate::loading);
    res.ReLoadSingleGame();
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"ok:game1"});
    // Two requests: the one that failed and the one made by the reload.
    EXPECT_EQ(server.CountOf("/game1/a.lo"), 2u);
    EXPECT_EQ(engine::File::ReadAllText(Util::DataPath() + "game1/a.lo").value_or(""), "child a");
    // The file on disk now matches the digest in the list, so nothing is left to fetch.
    EXPECT_EQ(res.NeedLoadSingleGame("game1"), 0);
    // With nothing running it asks for nothing.
    res.ReLoadSingleGame();
    // A few frames give an unwanted request the chance to reach the server before the count is
    // read.
    player.StepFrames(3);
    EXPECT_EQ(server.CountOf("/game1/a.lo"), 2u);
}

TEST_F(ChildDownloadTest, AFailedFileWithoutAReloadFailsTheDownload) {
    Serve({{"a.lo", "child a"}});
    server.Queue("/game1/a.lo", HttpReply::Text("", 500));
    Start();
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !calls.empty(); }));
    // The only file failed, so the download ended with the error callback alone.
    EXPECT_EQ(calls, std::vector<std::string>{"error:game1"});
    res.ReLoadSingleGame();  // the download has ended: nothing is fetched again
    player.StepFrames(3);
    // The count stays at the first failed request, so a reload after the end does not revive the
    // download; a new start would be needed.
    EXPECT_EQ(server.CountOf("/game1/a.lo"), 1u);
}

}  // namespace

/*
 * Normalises bundle keys and looks up names and paths in helper objects made by each test, so no
 * entries are shared. An entry answers to its file name in any case, with or without suffix and
 * whatever the folder. The name comes back lower-cased, but the path exactly as registered. The
 * manifest lookup and the list of script bundles follow stricter rules of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "frame/util/Util.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "support/TempFolder.h"

namespace {

using Ostrel::Game::BundleNames;
using Ostrel::Game::ResAssetPathHelper;
using Ostrel::Game::ResManager;

TEST(BundleNamesTest, KeyFormsAndFolderNames) {
    struct Case {
        const char* in;
        const char* key;
    };
    // Lower-casing comes first, so an upper-case suffix is not doubled.
    for (const Case& c : std::vector<Case>{{"VekMenu", "vekmenu.lo"},
                                           {"vekmenu.lo", "vekmenu.lo"},
                                           {"VEKMENU.LO", "vekmenu.lo"},
                                           {"Panels/VekMenu", "panels/vekmenu.lo"},
                                           {"", ".lo"}})
        EXPECT_EQ(ResManager::PackSuffix(c.in), c.key) << c.in;
    // Only the folder directly above the file is returned, not the whole chain, and both kinds of
    // separator are understood.
    EXPECT_EQ(BundleNames::GetSubFolderPath("/data/panels/vekmenu.lo"), "panels");
    EXPECT_EQ(BundleNames::GetSubFolderPath("C:\\data\\panels\\vekmenu.lo"), "panels");
    EXPECT_EQ(BundleNames::GetSubFolderPath("panels/vekmenu.lo"), "panels");
    // Without a folder there is nothing to return, so callers have to expect an exception here.
    EXPECT_THROW(BundleNames::GetSubFolderPath("vekmenu.lo"), std::invalid_argument);
}

TEST(ResAssetPathHelperTest, EveryFormOfAKeyFindsTheSameEntry) {
    ResAssetPathHelper map;
    map.AddPath("panels/VekMenu.lo", "/data/panels/VekMenu.lo");  // capitals: stored lower-cased
    // The folder x was never registered; it is found because only the file name decides.
    for (const char* key : {"Panels/VekMenu", "vekmenu.lo", "VEKMENU.LO", "vekmenu", "x/VekMenu.lo"}) {
        EXPECT_EQ(map.GetAssetBundleNameByKey(key), "panels/vekmenu.lo") << key;
        // The path keeps its capitals, since a lower-cased one would miss the file on a
        // case-sensitive file system.
        EXPECT_EQ(map.GetAssetBundlePath(key), "/data/panels/VekMenu.lo") << key;
    }
    // Last registration wins, across folders.
    map.AddPath("other/vekmenu.lo", "/pack/other/vekmenu.lo");
    // Two folders with the same file name share one key, so the newer entry hides the older one.
    EXPECT_EQ(map.GetAssetBundleNameByKey("vekmenu"), "other/vekmenu.lo");
    // An unknown key gives empty strings and no exception, so callers must test for them.
    EXPECT_EQ(map.GetAssetBundleNameByKey("absent"), "");
    EXPECT_EQ(map.GetAssetBundlePath("absent"), "");
    // The manifest lookup is exact.
    map.AddPath("abundleinfo", "/data/abundleinfo");
    EXPECT_EQ(map.GetAssetBundleManifestPath("abundleinfo"), "/data/abundleinfo");
    EXPECT_EQ(map.GetAssetBundleManifestPath("AbundleInfo"), "");
    map.InitNamePath(Ostrel::Game::E_ResModel::persistentpath);
    // InitNamePath drops the entries, so paths have to be added again after it.
    EXPECT_EQ(map.GetAssetBundlePath("vekmenu"), "");
}

TEST(ResAssetPathHelperTest, TheScriptBundleListFreezesAtItsFirstRead) {
    ResAssetPathHelper map;
    EXPECT_TRUE(map.GetLuaPathList().empty());  // an empty list is filled at the next read
    map.AddPath("lua/lua_a.lo", "/data/lua/lua_a.lo");
    map.AddPath("lua/a.txt", "/data/lua/a.txt");          // not a script bundle
    map.AddPath("game/lua/x.lo", "/data/game/lua/x.lo");  // a child module's file
    // A script bundle gets an ordinary entry as well as its place in the script list.
    EXPECT_EQ(map.GetAssetBundleNameByKey("lua_a"), "lua/lua_a.lo");
    EXPECT_EQ(map.GetLuaPathList(), std::vector<std::string>{"/data/lua/lua_a.lo"});
    map.AddPath("lua/lua_b.lo", "/data/lua/lua_b.lo");
    // lua_b came after the first read that found something, so it stays out of the list. Script
    // bundles must be registered before that read.
    EXPECT_EQ(map.GetLuaPathList(), std::vector<std::string>{"/data/lua/lua_a.lo"});
    // Clearing the entries keeps the script records.
    map.InitNamePath(Ostrel::Game::E_ResModel::persistentpath);
    // The two records are lua_a and lua_b: the late bundle is recorded even though the list does
    // not show it.
    EXPECT_EQ(map.luaDic().size(), 2u);
}

TEST(ResAssetPathHelperTest, AFileListPrefersTheDataFolderThenThePackagedCopy) {
    testsupport::AppFolders folders;
    const std::string data = Util::DataPath();  // ends in "/"
    engine::Directory::CreateDirectory(data + "panels");
    engine::Directory::CreateDirectory(folders.packaged() + "/common");
    // Each of the two files exists in one place only, so the path found tells which folder
    // supplied it.
    engine::File::WriteAllText(data + "panels/vekmenu.lo", "x");
    engine::File::WriteAllText(folders.packaged() + "/common/Sounds.lo", "x");
    ResAssetPathHelper map;
    map.AddAllListPaths({"panels/vekmenu.lo", "common/Sounds.lo", "missing/none.lo", "../escape.lo"});
    EXPECT_EQ(map.GetAssetBundlePath("vekmenu"), data + "panels/vekmenu.lo");
    EXPECT_EQ(map.GetAssetBundlePath("sounds"), folders.packaged() + "/common/Sounds.lo");
    EXPECT_EQ(map.GetAssetBundleNameByKey("sounds"), "common/sounds.lo");
    // A listed file that lies in neither folder gets no entry, so no path to a missing file is
    // handed out.
    EXPECT_EQ(map.GetAssetBundlePath("none"), "");
    EXPECT_EQ(map.GetAssetBundlePath("escape"), "");  // refused by the safe-path check
}

}  // namespace

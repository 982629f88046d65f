/*
 * Names script bundles by their paths, opens scrambled and plain ones, and reads scripts out of
 * them by module name. AddBundle registers a bundle under a name derived from its path, and
 * ReadFile works out the same name from the folders of the module. The encryption switch and key
 * are static and must fit the file at the moment AddBundle opens it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "frame/settings/AppConst.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/bundles/scripts/LuaLoader.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::LuaLoader;

TEST(LuaLoaderTest, SearchBundleNamesComeFromTheLastLuaFolder) {
    struct Case {
        const char* path;
        const char* name;
    };
    // The file lua.lo is named just "lua"; others get the prefix "lua_" and lower case. Only the
    // last lua folder counts: cutting the fourth path at its first one would leave
    // games/data/lua/lua.lo. Backslashes separate folders too.
    for (const Case& c :
         std::vector<Case>{{"/data/lua/lua.lo", "lua"},
                           {"/data/lua/game_ui.lo", "lua_game_ui"},
                           {"/data/lua/Game_UI.LO", "lua_game_ui.lo"},  // only ".lo" is a suffix
                           {"/home/lua/games/data/lua/lua.lo", "lua"},  // a data folder holding "lua/"
                           {"/srv/mylua/data/lua/x.lo", "lua_x"},
                           {"C:\\app\\lua\\lua.lo", "lua"}})
        EXPECT_EQ(LuaLoader::SearchBundleName(c.path), c.name) << c.path;
}

class LuaLoaderBundleTest : public ::testing::Test {
protected:
    // The switch, the key and the open bundles are shared by the whole process and would change
    // how later tests load bundles.
    void TearDown() override {
        AppConst::EncryptABBol = false;
        StreamEncryption::encryKey = savedKey;
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    static std::vector<std::uint8_t> ScriptBundle(const std::string& source) {
        engine::BundleWriter w;
        w.AddAsset("main.lua", engine::AssetType::TextAsset, source, {{"file", "main.lua.bytes"}});
        return w.Write();
    }
    testsupport::AppFolders folders;
    // Read when the fixture is built, before a test body changes the key, so TearDown has the old
    // value to put back.
    std::uint32_t savedKey = StreamEncryption::encryKey;
};

TEST_F(LuaLoaderBundleTest, ScrambledBundlesOpenFromTheDataFolderAndThePackagedCopy) {
    AppConst::EncryptABBol = true;
    StreamEncryption::encryKey = 0x01020304;
    auto data = ScriptBundle("return 'data'");
    auto packaged = ScriptBundle("return 'packaged'");
    // Scramble changes the bytes in place, so from here on both vectors hold what is written to
    // disk.
    StreamEncryption::Scramble(data, StreamEncryption::encryKey);
    StreamEncryption::Scramble(packaged, StreamEncryption::encryKey);
    engine::Directory::CreateDirectory(folders.persistent() + "/lua");
    engine::Directory::CreateDirectory(folders.packaged() + "/lua");
    ASSERT_TRUE(engine::File::WriteAllBytes(folders.persistent() + "/lua/game_ui.lo", data));
    ASSERT_TRUE(engine::File::WriteAllBytes(folders.packaged() + "/lua/lua.lo", packaged));

    LuaLoader loader;
    loader.set_beZip(true);
    loader.AddBundle(folders.persistent() + "/lua/game_ui.lo");
    loader.AddBundle(folders.packaged() + "/lua/lua.lo");
    loader.AddBundle(folders.persistent() + "/lua/missing.lo");  // skipped silently
    // The folders choose the bundle, joined by underscores: game/ui leads to lua_game_ui and main
    // to its script main.lua. A name without folders, as in the next line, is looked up in the
    // bundle "lua".
    EXPECT_EQ(loader.ReadFile("game/ui/main").value_or("none"), "return 'data'");
    EXPECT_EQ(loader.ReadFile("main").value_or("none"), "return 'packaged'");
    // The bundle is registered but holds no such script, and the answer is an empty optional, not
    // an error.
    EXPECT_FALSE(loader.ReadFile("game/ui/other"));
    EXPECT_FALSE(loader.ReadFile("../main"));

    // The same bytes with the switch off are not a bundle: nothing registers.
    AppConst::EncryptABBol = false;
    // A new loader is needed, because the first one already holds the bundle under this name.
    LuaLoader plain;
    plain.AddBundle(folders.persistent() + "/lua/game_ui.lo");
    EXPECT_FALSE(plain.SearchBundle("lua_game_ui"));
}

TEST_F(LuaLoaderBundleTest, TheBundleAddedLastWins) {
    testsupport::TempFolder a;
    testsupport::TempFolder b;
    // Both files are called lua.lo, so they compete for the bundle name "lua" although their
    // folders differ.
    ASSERT_TRUE(engine::File::WriteAllBytes(a / "lua.lo", ScriptBundle("return 1")));
    ASSERT_TRUE(engine::File::WriteAllBytes(b / "lua.lo", ScriptBundle("return 2")));
    LuaLoader loader;
    loader.set_beZip(true);
    loader.AddBundle(a / "lua.lo");
    loader.AddBundle(b / "lua.lo");
    // The request may carry the .lua ending; the test above asks for the same script as "main".
    EXPECT_EQ(loader.ReadFile("main.lua").value_or(""), "return 2");
}

}  // namespace

/*
 * Sets root folders by mode, builds script and bundle paths from them, and decrypts script text.
 * The Pack methods put the current roots in front of their paths, so SetResModel has to be called
 * before them. The script key is static and shared by all ResManager objects, so the decryption
 * test sets it at its start and again at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/bundles/ResManager.h"
#include "resources/bundles/crypto/ScriptTextCipher.h"

#include <nlohmann/json.hpp>
#include "support/TempFolder.h"

namespace {

using Ostrel::Game::E_ResModel;
using Ostrel::Game::ResManager;

TEST(ResManagerTest, ModesSetTheRootsOfResourcesAndScripts) {
    testsupport::AppFolders folders;
    ResManager res;
    EXPECT_EQ(static_cast<int>(res.res_model()), 0);

    // Two different modes are used so that swapped arguments, or one root set for both, would
    // show.
    res.SetResModel(E_ResModel::persistentpath, E_ResModel::streamingassets);
    EXPECT_EQ(res.res_model(), E_ResModel::persistentpath);
    EXPECT_EQ(res.lua_model(), E_ResModel::streamingassets);
    EXPECT_EQ(res.asset_absolute_path_res, folders.persistent() + "/");
    EXPECT_EQ(res.asset_absolute_path_lua, folders.packaged() + "/");

    // The project-files mode leaves the roots as they were.
    res.SetResModel(E_ResModel::assetdatabase, E_ResModel::assetdatabase);
    EXPECT_EQ(res.res_model(), E_ResModel::assetdatabase);
    EXPECT_EQ(res.asset_absolute_path_res, folders.persistent() + "/");
    EXPECT_EQ(res.asset_absolute_path_lua, folders.packaged() + "/");
}

TEST(ResManagerTest, ScriptPathsAndNames) {
    testsupport::AppFolders folders;
    ResManager res;
    res.SetResModel(E_ResModel::persistentpath, E_ResModel::persistentpath);
    std::string lua;
    // Dots become folders below the fixed builds/lua/com, and the last part, with .lua added, is
    // handed out as the script name.
    EXPECT_EQ(res.PackLuaUrl("game.ui.main", lua), folders.persistent() + "/builds/lua/com/game/ui/main.lo");
    EXPECT_EQ(lua, "main.lua");
    // Each dot separates, even the one before a suffix: main.lua becomes the folder main with the
    // file lua.lo, and the script name is only "lua".
    EXPECT_EQ(res.PackLuaUrl("main.lua", lua), folders.persistent() + "/builds/lua/com/main/lua.lo");
    EXPECT_EQ(lua, "lua");
    // A leading dot leaves an empty folder name, hence the double slash, while the script name
    // keeps its dot.
    EXPECT_EQ(res.PackLuaUrl(".x", lua), folders.persistent() + "/builds/lua/com//x.lo");
    EXPECT_EQ(lua, ".x.lua");
    // Capitals are kept here, unlike in PackSuffix, and the suffix is added only where it is
    // absent.
    EXPECT_EQ(res.PackResUrl("Panels/VekMenu"), folders.persistent() + "/Panels/VekMenu.lo");
    EXPECT_EQ(res.PackResUrl("a.lo"), folders.persistent() + "/a.lo");
    // The manifest name is used as given, without the .lo suffix.
    EXPECT_EQ(res.PackManifestUrl("abundleinfo"), folders.persistent() + "/abundleinfo");
    EXPECT_EQ(ResManager::PickupAssetName("panels/vekmenu"), "vekmenu");
}

TEST(ResManagerTest, DecryptStringNeedsTheKeyAndSoundText) {
    const std::string key = "12345678901234567890123456789012";
    const std::string other = "99999999999999999999999999999999";
    ResManager::SetScriptTextKey("");
    // Encrypt takes its key as an argument, so it does not depend on the key held by ResManager.
    const std::string cipher = Ostrel::Game::ScriptTextCipher::Encrypt("print('hi')", key);
    EXPECT_THROW(ResManager::DecryptString(cipher), std::runtime_error);  // no key set
    ResManager::SetScriptTextKey(key);
    EXPECT_EQ(ResManager::DecryptString(cipher), "print('hi')");
    // An empty script is a valid result and must not be mistaken for a failed decryption.
    EXPECT_EQ(ResManager::DecryptString(Ostrel::Game::ScriptTextCipher::Encrypt("", key)), "");
    // The three texts fail at different points: not base64 at all, base64 of an impossible length,
    // and a sound cipher text made with another key. The last must throw too, not return garbled
    // text.
    for (const std::string& bad :
         {std::string("not base64!"), std::string("QUJD"),  // three bytes: no whole block
          Ostrel::Game::ScriptTextCipher::Encrypt("print('hi')", other)})
        EXPECT_THROW(ResManager::DecryptString(bad), std::runtime_error) << bad;
    // The key is a setting; a key of the wrong form is refused and not taken.
    EXPECT_FALSE(
        ResManager::ApplySettings(nlohmann::json::parse(R"({"ResManager": {"ScriptTextKey": "123"}})")));
    EXPECT_EQ(ResManager::ScriptTextKey(), key);
    EXPECT_TRUE(ResManager::ApplySettings(
        nlohmann::json::parse(R"({"ResManager": {"ScriptTextKey": ")" + other + R"("}})")));
    EXPECT_EQ(ResManager::ScriptTextKey(), other);
    ResManager::SetScriptTextKey("");
}

}  // namespace

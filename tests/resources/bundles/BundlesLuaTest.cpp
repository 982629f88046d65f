/*
 * Runs Lua snippets against the registered bindings and compares the results with the C++
 * singletons, recorded SDK calls and decrypted text. The fixture registers the engine, bundle and
 * scene bindings, then starts the state; Eval carries a result back through a Lua global. Failures
 * are looked at from the script's side, where pcall turning one into false shows that it arrived
 * as a Lua error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineAudioLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/sdk/analytics/AttributionSdk.h"
#include "engine/sdk/device/JavaBridge.h"
#include "frame/device/VibratorUtil.h"
#include "resources/bundles/BundlesLua.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/crypto/ScriptTextCipher.h"
#include "resources/bundles/paths/ResAssetPathHelper.h"
#include "resources/scenes/ScenesLua.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/sdk/analytics/RecordingAttributionSdk.h"
#include "support/sdk/device/RecordingJavaBridge.h"

namespace {

class BundlesLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        brevin::RegisterEngine(state);
        brevin::RegisterEngineGraphics(state);
        brevin::RegisterEngineAudio(state);
        RegisterBundlesLua(state);
        RegisterScenesLua(state);
        state.Start();
    }
    // The text must be an expression, since it is pasted into a call of tostring. That function
    // uses only its first argument, so a failed pcall, which returns false and a message, comes
    // back as "false".
    std::string Eval(const std::string& expr) {
        state.DoString("__probe = tostring(" + expr + ")");
        return state.GetValue("__probe").AsString();
    }
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    // Declared last and so destroyed first, while the folders and the player still exist.
    brevin::State state;
};

TEST_F(BundlesLuaTest, TheSingletonsAreTheObjectsTheAppUses) {
    // The entry is added through the C++ instance and read through the Lua one, so a match proves
    // that both are the same object.
    Ostrel::Game::ResAssetPathHelper::Instance().AddPath("panels/vekmenu.lo", "/data/panels/vekmenu.lo");
    EXPECT_EQ(Eval("SingleT_Ostrel_Game_ResAssetPathHelper.Instance:GetAssetBundleNameByKey('VekMenu')"),
              "panels/vekmenu.lo");
    // Two separate reads of Instance must compare equal in Lua too, or scripts could not use the
    // object for identity checks.
    EXPECT_EQ(Eval("SingleT_Ostrel_Game_ResAssetPathHelper.Instance == "
                   "SingleT_Ostrel_Game_ResAssetPathHelper.Instance"),
              "true");
    // The field is tested in both directions: set in C++ and read in Lua here, then the reverse
    // for the resource root.
    Ostrel::Game::ResManager::Instance().asset_absolute_path_lua = "/root/";
    EXPECT_EQ(Eval("SingleT_Ostrel_Game_ResManager.Instance.asset_absolute_path_lua"), "/root/");
    state.DoString("SingleT_Ostrel_Game_ResManager.Instance.asset_absolute_path_res = '/res/'");
    EXPECT_EQ(Ostrel::Game::ResManager::Instance().asset_absolute_path_res, "/res/");
    // The script name, an output parameter in C++, reaches Lua as a second return value. Joining
    // both with a bar lets one global carry them.
    state.DoString(
        "local p, n = SingleT_Ostrel_Game_ResManager.Instance:PackLuaUrl('game.ui.main'); __probe = p .. '|' "
        ".. n");
    EXPECT_EQ(state.GetValue("__probe").AsString(), "/root/builds/lua/com/game/ui/main.lo|main.lua");
    EXPECT_EQ(Eval("Ostrel.Game.ResManager.PackSuffix('VEKMENU.LO')"), "vekmenu.lo");
    EXPECT_EQ(
        Eval(
            "SingleT_Ostrel_Game_GameSceneManager.Instance == SingleT_Ostrel_Game_GameSceneManager.Instance"),
        "true");
    EXPECT_EQ(Eval("SingleT_DravikGame_ResourceManager.Instance:GetSubFolderPath('/a/panels/x.lo')"),
              "panels");
    // A name that is no module gives the size 0, whereas GetSubFolderPath raises an error for a
    // path without a folder.
    EXPECT_EQ(Eval("SingleT_DravikGame_ResourceManager.Instance:NeedLoadSingleGame('../x')"), "0");
    EXPECT_EQ(Eval("pcall(function() return "
                   "SingleT_DravikGame_ResourceManager.Instance:GetSubFolderPath('nofolder') end)"),
              "false");
    // An unknown scene, with the extra bundle list given as nil: no error reaches the script.
    state.DoString(
        "SingleT_Ostrel_Game_GameSceneManager.Instance:LoadDynamicScene('scenes/none', nil, nil, nil, nil)");
}

TEST_F(BundlesLuaTest, VibrationAndTheCustomerIdReachTheDevice) {
    using namespace engine::sdk;
    auto java = std::make_shared<RecordingJavaBridge>();
    auto attribution = std::make_shared<RecordingAttributionSdk>();
    JavaBridge::Install(java);
    AttributionSdk::Install(attribution);
    // The vibration call passes the current activity as its first argument, so the recorder needs
    // one to hand out.
    java->SetStatic(JavaBridge::PlayerClass, "currentActivity", java->MakeObject("android.app.Activity"));
    java->OnStatic(VibratorUtil::VibratorClass, "Vibrate", nullptr);
    state.DoString(
        "local res = SingleT_DravikGame_ResourceManager.Instance\n"
        "res:HandheldVibrate(25)\n"
        "res:setCustomerUserId('player-7')");
    const auto calls = java->Texts();
    // The recorders are removed before the first ASSERT, because a failing ASSERT leaves the test
    // at once and could keep them installed for later tests.
    JavaBridge::Install(nullptr);
    AttributionSdk::Install(nullptr);
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(
        calls.back(),
        "CallStatic(com.senmorgame.handheldvibrate.VibratorUtil, Vibrate, <android.app.Activity#1>, 25)");
    EXPECT_EQ(attribution->Texts(), std::vector<std::string>{"SetCustomerUserId(player-7)"});
    // Without a Java bridge the script gets the error.
    EXPECT_EQ(Eval("pcall(function() SingleT_DravikGame_ResourceManager.Instance:HandheldVibrate(5) end)"),
              "false");
}

TEST_F(BundlesLuaTest, DecryptionFailuresReachTheScriptAsErrors) {
    const std::string key = "12345678901234567890123456789012";
    Ostrel::Game::ResManager::SetScriptTextKey(key);
    // The cipher text is pasted between single quotes in Lua source; base64 contains neither
    // quotes nor backslashes, so it needs no escaping.
    const std::string cipher = Ostrel::Game::ScriptTextCipher::Encrypt("x = 1", key);
    EXPECT_EQ(Eval("Ostrel.Game.ResManager.DecryptString('" + cipher + "')"), "x = 1");
    // The right key is still set here, so this fails because of the text: "!" is not in the base64
    // alphabet.
    EXPECT_EQ(Eval("pcall(Ostrel.Game.ResManager.DecryptString, 'bad!')"), "false");
    // The key belongs to the class and lasts until it is set again. The same cipher text that
    // decrypted above must fail after this call.
    Ostrel::Game::ResManager::SetScriptTextKey("");
    EXPECT_EQ(Eval("pcall(Ostrel.Game.ResManager.DecryptString, '" + cipher + "')"), "false");
}

}  // namespace

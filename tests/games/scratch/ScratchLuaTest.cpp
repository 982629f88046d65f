#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFormat.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scenes/SceneManager.h"
#include "games/GamesComponents.h"
#include "games/scratch/ScratchLua.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

// A script rubs a cover from a bundle: its events, Init, the pointer handlers and the automatic erase.
TEST(ScratchLua, ScriptsRubACoverAndHearItsEvents) {
    testsupport::SteppedPlayer player;
    testsupport::QuietLog quiet;
    RegisterGamesComponents();
    engine::Texture2D cover(100, 100);
    for (auto& p : cover.GetRawTextureData()) p = {9, 9, 9, 255};
    engine::BundleWriter writer;
    writer.AddAsset("cover", engine::AssetType::Texture2D, cover.EncodeToPNG());
    writer.AddAsset("Card", engine::AssetType::GameObject,
                    std::string_view(R"({"name": "Card", "components": [
        {"type": "RawImage", "fields": {"texture": {"asset": "cover"}}},
        {"type": "EraseHandler", "fields": {"brushRadius": 50, "finishPercent": 0.9, "AnimOffsetX": 50, "AnimOffsetY": 50}}]})"));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Write());
    ASSERT_TRUE(bundle);
    auto t = bundle->LoadAsset<engine::GameObjectTemplate>("Card");
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->Instantiate());

    auto state = brevin::test::StateWith(nullptr);
    brevin::RegisterEngine(*state);
    brevin::RegisterEngineGraphics(*state);
    brevin::RegisterEngineUi(*state);
    RegisterScratchLua(*state);
    state->DoString(R"(
        Cover = GameObject.Find("Card"):GetComponent("EraseHandler")
        GOT = {}
        Cover.eraseStartEvent = function() GOT[#GOT + 1] = "start" end
        Cover.eraseProgressEvent = function(share) GOT[#GOT + 1] = string.format("%.2f", share) end
        local finished = function() GOT[#GOT + 1] = "finish" end
        Cover.eraseFinishEvent = finished
        assert(Cover.eraseFinishEvent == finished)
        local e = PointerEventData.New()
        e.position = Vector2(0, 0)
        Cover:OnPointerDown(e)          -- not initialised: asks to start
        assert(not Cover.isInit)
        Cover:Init()
        assert(Cover.isInit and not Cover.isFinish)
        Cover:OnPointerDown(e)          -- a disc of 7845 of 10000 pixels
        e.position = Vector2(5, 0)
        Cover:OnDrag(e)                 -- under 10 px: nothing
        e.position = Vector2(40, 40)
        Cover:OnPointerUp(e)
        Cover:PlayEraseAnim()
    )");
    player.StepFrames(5, 0.02);  // four blocks of 50 x 50
    state->DoString(R"(
        assert(Cover.isFinish, "finished by the automatic erase")
        RESULT = table.concat(GOT, " ")
        Cover.eraseFinishEvent = nil
        assert(Cover.eraseFinishEvent == nil)
    )");
    state->DoString("function Result() return RESULT end");
    const auto result = state->CallFunction("Result", {});
    ASSERT_TRUE(result && !result->empty());
    EXPECT_EQ(result->at(0).AsString(), "start 0.78 0.83 finish");
    bundle->Unload(true);
    engine::SceneManager::Reset();
}

}  // namespace

/*
 * Runs the engine bindings in a state whose frames are stepped by hand. The fixture prepares the
 * state and runs beat_test, whose functions record what they saw; Take returns that record as
 * text. AddBeat attaches the component that calls into Lua in each frame phase and frees dropped
 * references in the late one. Other tests pass native objects and values to scripts, destroy
 * objects that scripts still hold, and check logging and input.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/state/LuaBeat.h"
#include "brevin/engine/EngineLua.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace brevin {
namespace {

class EngineLua : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        state_ = std::make_unique<State>();
        RegisterEngine(*state_);
        // The reader has to be set before DoFile, which finds beat_test through it.
        state_->SetFileUtils(test::TestScripts());
        state_->Start();
        state_->DoFile("beat_test");
    }

    LuaBeat* AddBeat() {
        auto* go = engine::GameObject::Create("LuaManager");
        auto* beat = go->AddComponent<LuaBeat>();
        // The component gets a plain pointer; the fixture keeps ownership of the state and may
        // destroy it first.
        beat->SetState(state_.get());
        return beat;
    }
    std::string Take() { return state_->GetFunction("BeatTest.take").Call<std::string>(); }

    // Members are destroyed in reverse order, so the state goes while the player still exists.
    testsupport::SteppedPlayer player_;
    std::unique_ptr<State> state_;
};

TEST_F(EngineLua, BeatFiresInEachPhaseAndReleasesDroppedReferences) {
    state_->GetFunction("BeatTest.listen").Call();
    AddBeat();
    engine::Time::set_fixedDeltaTime(0.02f);
    LuaFunction dropped = state_->GetFunction("BeatTest.take");
    // Frees what the earlier look-ups left behind, so the count below changes only through the one
    // release that follows.
    state_->ReleaseDropped();
    int live = state_->LiveReferences();
    dropped.Release();
    EXPECT_EQ(state_->core()->PendingDrops(), 1u);
    player_.Step(0.02);
    EXPECT_EQ(state_->core()->PendingDrops(), 0u);  // released in the late step
    EXPECT_EQ(state_->LiveReferences(), live - 1);
    EXPECT_EQ(Take(), "fixed 0.02|update 0.02 0.02 0.02|late");
    engine::Time::set_timeScale(0.5f);
    // At half speed, 0.04 s of real time is 0.02 s of game time: the scaled delta stays 0.02, the
    // unscaled one is 0.04, and exactly one fixed step fits.
    player_.Step(0.04);
    EXPECT_EQ(Take(), "fixed 0.02|update 0.02 0.04 0.02|late");
    // The time scale is static and would otherwise slow later tests.
    engine::Time::set_timeScale(1.0f);
}

TEST_F(EngineLua, BeatRemovesItselfWhenAnEventTableIsMissing) {
    engine::LogCapture log;
    state_->GetFunction("BeatTest.listen").Call();
    state_->DoString("LateUpdateBeat = nil");
    LuaBeat* beat = AddBeat();
    // The component is going to remove itself, which leaves the plain pointer unusable; the Ref
    // can still be asked whether it is there.
    engine::Ref<LuaBeat> ref(beat);
    player_.StepFrames(3, 0.02);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lua table LateUpdateBeat not exists"));
    // Only the late table is missing, yet the fixed and update phases must not fire either.
    EXPECT_EQ(Take(), "");  // no beat fired
    EXPECT_FALSE(ref);      // the component is gone
}

TEST_F(EngineLua, BeatStopsWhenItsStateIsClosedFirst) {
    LuaBeat* beat = AddBeat();
    player_.Step(0.02);
    EXPECT_TRUE(beat->beating());
    // Closing the state has to reach the component, which would otherwise go on calling through
    // its pointer in the next frames.
    state_.reset();
    EXPECT_FALSE(beat->beating());
    player_.StepFrames(2, 0.02);  // nothing to call into, nothing breaks
}

TEST_F(EngineLua, NativeValuesPassToFunctionsByName) {
    lua_State* L = state_->L();
    auto* go = engine::GameObject::Create("passed");
    state_->DoString("function BeatTest.describe(go, v) return go.name .. ' ' .. tostring(v) end");
    auto r = state_->CallFunction("BeatTest.describe",
                                  {Value::Of(L, go), Value::Of(L, engine::Vector2(1.0f, 2.0f))});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->at(0).AsString(), "passed (1.00, 2.00)");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(EngineLua, ErrorInAHookIsLoggedWithTracebackAndTheNextFrameGoesOn) {
    engine::LogCapture log;
    state_->GetFunction("BeatTest.failOnce").Call();
    AddBeat();
    player_.Step(0.02);
    // The line number belongs to beat_test.lua and changes when lines above it move.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "beat_test.lua:18: tick failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stack traceback:"));
    // The error neither removes the component nor stops the beat, so the second step calls the
    // script again.
    player_.Step(0.02);
    EXPECT_EQ(Take(), "recovered");
}

TEST_F(EngineLua, ScriptsDriveSceneObjectsThroughHandles) {
    Value hero = state_->CallFunction("BeatTest.scene", {})->at(0);
    hero.AsRef().Push(state_->L());
    // Reads the object back through the Lua stack to get the native pointer behind the script's
    // handle.
    auto* go = Stack<engine::GameObject*>::Get(state_->L(), -1);
    lua_pop(state_->L(), 1);
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->localPosition().z, 3.0f);
    EXPECT_EQ(state_->GetFunction("BeatTest.useHero").Call<std::string>(), "hero");

    // Use after destroy is a Lua error, never a dangling pointer.
    engine::Object::DestroyImmediate(go);
    try {
        state_->GetFunction("BeatTest.useHero").Call<std::string>();
        FAIL() << "expected a Lua error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.message().find("attempt to use a destroyed GameObject"), std::string::npos) << e.what();
    }
    // Turning a destroyed object into text works and gives a null text, while using it raises an
    // error.
    state_->DoString("assert(tostring(BeatTest.hero) == 'GameObject: null')");
    EXPECT_EQ(lua_gettop(state_->L()), 0);
}

TEST_F(EngineLua, DestroyedObjectEqualsOnlyItself) {
    lua_State* L = state_->L();
    auto* gone = engine::GameObject::Create("gone");
    Stack<engine::GameObject*>::Push(L, gone);
    lua_setglobal(L, "gone");
    engine::Object::DestroyImmediate(gone);
    // The allocator may hand the destroyed object's address to a later one:
    // the box the binder makes for such an object, built here at that address.
    auto* later = engine::GameObject::Create("later");
    detail::PushBox(L, state_->registry().Find("GameObject"), later, gone, &detail::HandleHolder::kOps,
                    sizeof(engine::Ref<engine::Object>), &detail::HandleHolder::Construct,
                    static_cast<engine::Object*>(later));
    lua_setglobal(L, "later");
    // With both boxes at one address, comparing addresses alone would call them equal; a script
    // holding the destroyed object must not mistake it for the new one.
    state_->DoString(R"lua(
        local same = gone
        assert(gone == same)
        assert(not (gone == later) and later ~= gone)
        assert(later.name == "later")
        assert(not pcall(function() return gone.name end)))lua");
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(EngineLua, PlatformTypesAndLogging) {
    engine::Application::ResetToDefaults();
    engine::LogCapture log;
    state_->GetFunction("BeatTest.platform").Call();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "hello 1 True Null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "careful"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));

    engine::Input::Reset();  // input is process-wide: no key left held or pending by an earlier run
    // The key press is injected before the step, so the script sees it in that frame.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    player_.Step(0.02);
    auto r = state_->GetFunction("BeatTest.escapeDown").Call<std::tuple<bool, bool>>();
    EXPECT_TRUE(std::get<0>(r));
    EXPECT_FALSE(std::get<1>(r));
    engine::Input::Reset();
}

}  // namespace
}  // namespace brevin

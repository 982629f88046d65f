#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/Class.h"
#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkLua.h"
#include "framework/core/SingleT.h"
#include "framework/frame/Frame.h"
#include "framework/routine/Timer.h"
#include "support/FrameworkTestAccess.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using Ostrel::Framework::FrameTestAccess;
using Ostrel::Framework::SingleTestAccess;

class Counter : public Ostrel::Framework::SingleT<Counter> {
public:
    int count = 0;
    void Bump() { ++count; }
};

class FrameworkLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameTestAccess::Reset();
        SingleTestAccess::ResetFramework<Counter>();
        state = brevin::test::StateWith(nullptr);
        RegisterFrameworkLua(*state);
        state->DoFile("framework_test.lua");
    }
    void TearDown() override {
        FrameTestAccess::Reset();  // drops script callbacks before the state closes
        SingleTestAccess::ResetFramework<Counter>();
    }

    // Runs a scenario of the script; its asserts fail it.
    void Scenario(const char* name) {
        SCOPED_TRACE(name);
        try {
            auto results = state->CallFunction(std::string("FrameworkTest.") + name, {});
            ASSERT_TRUE(results.has_value());
            ASSERT_FALSE(results->empty());
            EXPECT_TRUE((*results)[0].AsBool());
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    std::unique_ptr<brevin::State> state;
};

TEST_F(FrameworkLuaTest, FrameDriverFromScripts) {
    Scenario("frame_driver");
}

TEST_F(FrameworkLuaTest, TimerWithLuaAndNativeStyleCallbacks) {
    Scenario("timer_callbacks");
}

TEST_F(FrameworkLuaTest, TimerErrorsReachOnError) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    Scenario("timer_errors");
    // The platform log gets the error with its traceback.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "stack traceback"));
}

TEST_F(FrameworkLuaTest, ClosedSingletonReachesTheOneInstance) {
    brevin::Class<Counter>(*state, "", "Counter")
        .Method("Bump", &Counter::Bump)
        .Property("count", &Counter::count);
    RegisterSingleT<Counter, Ostrel::Framework::SingleT>(*state, "SingleT_Test_Counter");
    Scenario("singleton");
    EXPECT_EQ(Counter::Instance().count, 1);
}

// A frame object type that only this test binds, so that a script can hand
// one to the driver.
class ScriptFrame : public Ostrel::Framework::Frame {
public:
    ScriptFrame() { update_active = true; }
    void M_update() override { ++steps; }
    void Kill() { update_alive = false; }
    int steps = 0;
};

TEST_F(FrameworkLuaTest, ScriptsRegisterFrameObjectsAndFunctionsByArgument) {
    brevin::Class<ScriptFrame, Ostrel::Framework::IFrame>(*state, "Test", "ScriptFrame")
        .Ctor<>()
        .Method("Kill", &ScriptFrame::Kill)
        .Property("steps", &ScriptFrame::steps);
    state->DoString(R"(
        local FrameUtil = Ostrel.Framework.FrameUtil
        Frame = Test.ScriptFrame.New()
        FrameUtil.M_register(Frame)
        Calls = 0
        FrameUtil.M_register(function() Calls = Calls + 1; return true end)
        FrameUtil.M_update()
        FrameUtil.M_update()
        Frame:Kill()
        FrameUtil.M_update()
        Steps = Frame.steps
    )");
    EXPECT_EQ(state->GetValue("Steps").AsNumber(), 2.0);
    EXPECT_EQ(state->GetValue("Calls").AsNumber(), 3.0);
    EXPECT_EQ(FrameTestAccess::FrameCount(), 0u);
}

// Pumps a timer once per frame, as the app root does.
class TimerPump : public engine::Behaviour {
public:
    void Update() override { timer->FixedUpdate(); }
    std::shared_ptr<Timer> timer;
};

TEST_F(FrameworkLuaTest, LuaTimerOnASteppedPlayer) {
    testsupport::SteppedPlayer player;
    auto timer = std::make_shared<Timer>();
    auto* pump = engine::GameObject::Create("root")->AddComponent<TimerPump>();
    pump->timer = timer;
    int nativeFired = 0;
    timer->AddC(0.02f, 0, [&nativeFired](const Timer::Params&) { ++nativeFired; });
    state->GetFunction("FrameworkTest.start_stepped").Call(timer);

    player.StepFrames(12);
    state->DoString("FiredCount = #FrameworkTest.fired; FiredTag = FrameworkTest.fired[1]");
    EXPECT_EQ(state->GetValue("FiredCount").AsNumber(), 3.0);  // three firings, then it ends
    EXPECT_EQ(state->GetValue("FiredTag").AsString(), "tick");
    EXPECT_EQ(nativeFired, 6);
}

}  // namespace

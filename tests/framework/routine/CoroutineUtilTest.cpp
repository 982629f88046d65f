#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/YieldInstruction.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/routine/CoroutineUtil.h"
#include "support/FrameworkTestAccess.h"
#include "support/SteppedPlayer.h"

namespace {

using Ostrel::Framework::BruskCoroutine;
using Ostrel::Framework::CoroutineTestAccess;
using Ostrel::Framework::CoroutineUtil;

class CoroutineUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoroutineTestAccess::Reset();
        host = engine::GameObject::Create("root");
        CoroutineUtil::M_config(host);
    }
    void TearDown() override { CoroutineTestAccess::Reset(); }

    // The frame in which something happened (0: before the first frame).
    static int Now() { return engine::Time::frameCount(); }
    size_t HostCount() const { return host->GetComponents<BruskCoroutine>().size(); }

    testsupport::SteppedPlayer player;
    engine::GameObject* host = nullptr;
};

TEST_F(CoroutineUtilTest, DelayRunFrameCallsAfterThatManyFrames) {
    struct Case {
        int frames;
        int calledIn;  // 0: inside the call
    };
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.frames);
        const int start = Now();
        int calledIn = -1;
        CoroutineUtil::M_delayRunFrame([&calledIn, start] { calledIn = Now() - start; }, c.frames, 0);
        if (c.calledIn == 0) {
            EXPECT_EQ(calledIn, 0);
        }
        for (int i = 0; i < 6; ++i) player.Step(0.02);
        EXPECT_EQ(calledIn, c.calledIn);
    }
}

TEST_F(CoroutineUtilTest, DelayRunTimeWaitsGameSecondsAndZeroCallsAtOnceWithoutAHost) {
    CoroutineTestAccess::Reset();  // not even a host object
    int immediate = 0;
    CoroutineUtil::M_delayRunTime([&immediate] { ++immediate; }, 0.0f, 3);
    CoroutineUtil::M_delayRunTime<int>([&immediate](int v) { immediate += v; }, 0.0f, 10, 3);
    EXPECT_EQ(immediate, 11);
    EXPECT_TRUE(CoroutineUtil::dict_brusk.empty());

    CoroutineUtil::M_config(host);
    int calledIn = -1;
    CoroutineUtil::M_delayRunTime([&calledIn] { calledIn = Now(); }, 0.1f, 0);
    int negativeIn = -1;
    CoroutineUtil::M_delayRunTime([&negativeIn] { negativeIn = Now(); }, -1.0f, 0);
    EXPECT_EQ(negativeIn, -1);  // a negative time still goes through a routine
    player.StepFrames(5, 0.03);
    EXPECT_EQ(calledIn, 4);  // 0.12 s is the first frame time past 0.1 s
    EXPECT_GE(negativeIn, 1);
}

TEST_F(CoroutineUtilTest, HostsAreCreatedOnDemandAndKept) {
    EXPECT_FALSE(CoroutineUtil::M_get(0, false));
    CoroutineUtil::M_clear(7);
    CoroutineUtil::M_stopCoroutine(engine::Coroutine(), 8);
    EXPECT_EQ(HostCount(), 0u);
    EXPECT_TRUE(CoroutineUtil::dict_brusk.empty());

    auto first = CoroutineUtil::M_get(0, true);
    auto again = CoroutineUtil::M_get(0, true);
    auto other = CoroutineUtil::M_get(255, true);
    EXPECT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_FALSE(first == other);
    EXPECT_EQ(HostCount(), 2u);
}

TEST_F(CoroutineUtilTest, AHostCannotBeCreatedWithoutAHostObject) {
    CoroutineTestAccess::Reset();
    EXPECT_THROW(CoroutineUtil::M_get(0, true), std::logic_error);
    EXPECT_THROW(CoroutineUtil::M_delayRunFrame([] {}, 1, 0), std::logic_error);
}

TEST_F(CoroutineUtilTest, ClearStopsOnlyThatHostsRoutinesAndTheirActionsNeverRun) {
    int onOne = 0;
    int onTwo = 0;
    CoroutineUtil::M_delayRunFrame([&onOne] { ++onOne; }, 2, 1);
    CoroutineUtil::M_delayRunFrame([&onTwo] { ++onTwo; }, 2, 2);
    player.Step();
    CoroutineUtil::M_clear(1);
    player.StepFrames(3);
    EXPECT_EQ(onOne, 0);
    EXPECT_EQ(onTwo, 1);
    // The cleared host stays and takes new routines.
    CoroutineUtil::M_delayRunFrame([&onOne] { ++onOne; }, 1, 1);
    player.Step();
    EXPECT_EQ(onOne, 1);
}

TEST_F(CoroutineUtilTest, StartAndStopOneRoutineByHandle) {
    std::vector<std::string> trace;
    auto ticker = [&trace](std::string name) -> engine::Routine {
        for (;;) {
            trace.push_back(name);
            co_yield nullptr;
        }
    };
    engine::Coroutine a = CoroutineUtil::M_startCoroutine(ticker("a"), 0);
    CoroutineUtil::M_startCoroutine(ticker("b"), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));  // first steps inside the calls
    player.Step();
    CoroutineUtil::M_stopCoroutine(a, 0);
    trace.clear();
    player.StepFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "b"}));
}

TEST_F(CoroutineUtilTest, YieldAndCallbackWaitsOnRoutinesAndInstructions) {
    int innerEnded = -1;
    int afterInner = -1;
    auto inner = [&innerEnded]() -> engine::Routine {
        co_yield nullptr;
        co_yield nullptr;
        innerEnded = Now();
    };
    CoroutineUtil::M_yieldAndCallback(
        inner(), [&afterInner] { afterInner = Now(); }, 0);

    int afterNull = -1;
    CoroutineUtil::M_yieldAndCallback(
        nullptr, [&afterNull] { afterNull = Now(); }, 0);
    int afterSeconds = -1;
    CoroutineUtil::M_yieldAndCallback(
        engine::WaitForSeconds(0.05f), [&afterSeconds] { afterSeconds = Now(); }, 0);

    player.StepFrames(4, 0.02);
    EXPECT_EQ(innerEnded, 2);
    EXPECT_EQ(afterInner, innerEnded);  // in the very step in which the routine ended
    EXPECT_EQ(afterNull, 1);
    EXPECT_EQ(afterSeconds, 3);
}

TEST_F(CoroutineUtilTest, TypedDelayedCallsHandOverTheirValue) {
    std::vector<int> got;
    CoroutineUtil::M_delayRunFrame<int>([&got](int v) { got.push_back(v); }, 7, 1, 0);
    CoroutineUtil::M_delayRunTime<int>([&got](int v) { got.push_back(v); }, 0.01f, 8, 0);
    player.StepFrames(2);
    EXPECT_EQ(got, (std::vector<int>{7, 8}));
}

}  // namespace

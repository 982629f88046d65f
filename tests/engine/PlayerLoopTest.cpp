/*
 * Drives the frame loop by hand with chosen frame lengths and checks what runs in a frame, how
 * often and in which order. A SteppedPlayer supplies the loop and a clock that moves only when
 * told to, so the counts are exact. Components and frame hooks record their calls, and the tests
 * compare these records with the expected ones. Time values and the current loop are global state,
 * so the last tests check that they are reset or restored when players follow one another or are
 * nested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::FramePhase;
using engine::GameObject;
using engine::Time;

// Keeps the delta time seen inside FixedUpdate, which must be the fixed step and not the frame's
// length.
struct FixedCounter : engine::Behaviour {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        fixedDelta = Time::deltaTime();
    }
};

TEST(PlayerLoop, FixedStepsPerFrameFollowTheAccumulator) {
    struct Case {
        const char* what;
        double frameTime;
        float timeScale;
        std::vector<int> steps;  // fixed steps in each of the first frames
    };
    // Scaled frame time is saved up and spent in steps of 0.02 s. With 0.016 s frames, the first
    // saves 0.016 and runs none; the second reaches 0.032, runs one and keeps 0.012. After the
    // fifth frame nothing is left, so the sixth runs none again. A 1 s frame counts as a third of
    // a second: 16 steps use 0.32, and the rest makes 17 in the next.
    const Case cases[] = {
        {"exactly one step per frame", 0.02, 1.0f, {1, 1, 1, 1}},
        {"half a step per frame", 0.01, 1.0f, {0, 1, 0, 1}},
        {"60 frames per second", 1.0 / 60.0, 1.0f, {0, 1, 1, 1, 1, 1, 0}},
        {"0.016 s frames", 0.016, 1.0f, {0, 1, 1, 1, 1, 0, 1, 1}},
        {"five steps per frame", 0.1, 1.0f, {5, 5, 5, 5}},
        {"two and a half steps", 0.05, 1.0f, {2, 3, 2, 3}},
        {"a long frame is capped at a third of a second", 1.0, 1.0f, {16, 17, 17}},
        {"paused game time", 0.02, 0.0f, {0, 0, 0}},
        {"double speed", 0.02, 2.0f, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        // A new player for each case starts with no saved-up time. It must exist before the time
        // scale is set, since a new player begins with a scale of 1.
        testsupport::SteppedPlayer player;
        Time::set_timeScale(c.timeScale);
        auto* counter = GameObject::Create("c")->AddComponent<FixedCounter>();
        std::vector<int> steps;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            int before = counter->fixed;
            player.Step(c.frameTime);
            steps.push_back(counter->fixed - before);
        }
        EXPECT_EQ(steps, c.steps) << c.what;
        // With game time paused no fixed step runs, so there is no delta to compare.
        if (counter->fixed > 0) {
            EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f) << c.what;
        }
    }
}

TEST(PlayerLoop, TimeFollowsTheClock) {
    testsupport::SteppedPlayer player;
    EXPECT_EQ(Time::frameCount(), 0);
    Time::set_timeScale(0.5f);
    player.Step(0.1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Only game time is scaled: 0.1 s at scale 0.5 gives 0.05 s, so two frames make 0.1 s of game
    // time and 0.2 s of real time.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    player.Step(0.1);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
    player.clock().Advance(1.0);  // real time moves between frames too
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.2f);

    engine::LogCapture log;
    Time::set_timeScale(-1.0f);
    // A negative scale is refused with an error, and the earlier 0.5 stays in force.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "timeScale"));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(PlayerLoop, PhasesAndHooksRunInOrder) {
    std::vector<std::string> order;
    struct Phases : engine::Behaviour {
        std::vector<std::string>* order = nullptr;
        void Start() override { order->push_back("Start"); }
        void FixedUpdate() override { order->push_back("FixedUpdate"); }
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
        void OnDestroy() override { order->push_back("OnDestroy"); }
    };
    testsupport::SteppedPlayer player;
    auto& loop = player.loop();
    for (FramePhase p : {FramePhase::FrameStart, FramePhase::FixedStep, FramePhase::Poll, FramePhase::Late,
                         FramePhase::EndOfFrame, FramePhase::FrameEnd})
        loop.AddFrameHook(p, [&order, p] { order.push_back(engine::FramePhaseName(p)); });
    auto* go = GameObject::Create("x");
    // The callbacks write through this pointer, so it must be set before the first step.
    go->AddComponent<Phases>()->order = &order;
    // Destroying is delayed: the object still gets its whole frame, and OnDestroy comes after
    // EndOfFrame and before the FrameEnd hook.
    engine::Object::Destroy(go);
    // A frame of 0.02 s holds exactly one fixed step, so FixedUpdate appears once in the list.
    player.Step(0.02);
    EXPECT_EQ(order,
              (std::vector<std::string>{"FrameStart", "Start", "FixedUpdate", "FixedStep", "Update", "Poll",
                                        "LateUpdate", "Late", "EndOfFrame", "OnDestroy", "FrameEnd"}));
}

TEST(PlayerLoop, HooksCanBeRemovedAndAddedWhileRunningAndFailAlone) {
    testsupport::SteppedPlayer player;
    auto& loop = player.loop();
    std::vector<std::string> calls;
    engine::FrameHookId self = 0;
    // The hook captures its own id by reference, as the id is known only after AddFrameHook
    // returns. The hook it adds goes to the end of the list and first runs in the next frame:
    // "once", "after", then "after", "added".
    self = loop.AddFrameHook(FramePhase::Poll, [&] {
        calls.push_back("once");
        loop.RemoveFrameHook(self);
        loop.AddFrameHook(FramePhase::Poll, [&] { calls.push_back("added"); });
    });
    // An exception in one hook is logged and must not stop those behind it; "after" still runs in
    // both frames.
    loop.AddFrameHook(FramePhase::Poll, [] { throw std::runtime_error("hook broke"); });
    loop.AddFrameHook(FramePhase::Poll, [&] { calls.push_back("after"); });
    engine::LogCapture log;
    player.StepFrames(2, 0.01);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "after", "after", "added"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "hook broke"));
}

TEST(PlayerLoop, EachTestGetsAFreshWorld) {
    {
        // The inner block ends the first player before the second is made, so this is a sequence
        // of players, not a nesting.
        testsupport::SteppedPlayer first;
        GameObject::Create("left-over");
        first.StepFrames(3);
        Time::set_timeScale(3.0f);
    }
    testsupport::SteppedPlayer second;
    EXPECT_EQ(GameObject::Find("left-over"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::PlayerLoop::Current(), &second.loop());
}

TEST(PlayerLoop, ANestedPlayerGivesTheOuterOneItsTimeBack) {
    struct Waiter : engine::Behaviour {
        int resumed = 0;
        engine::Routine Body() {
            co_yield nullptr;
            ++resumed;
        }
    };
    testsupport::SteppedPlayer outer;
    Time::set_timeScale(2.0f);
    outer.StepFrames(3, 0.01);
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Body());  // yielded in frame 3
    {
        // The inner player counts its own frames from 0. Its five frames must neither resume the
        // outer routine nor remain in the outer time.
        testsupport::SteppedPlayer inner;
        EXPECT_EQ(Time::frameCount(), 0);
        inner.StepFrames(5, 0.1);
    }
    EXPECT_EQ(engine::PlayerLoop::Current(), &outer.loop());
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    // Three frames of 0.01 s at double speed are 0.06 s of game time and 0.03 s of real time.
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.03f);
    outer.Step(0.01);
    EXPECT_EQ(w->resumed, 1) << "the routine of frame 3 resumes in frame 4";
}

}  // namespace

/*
 * Checks methods that are invoked by name, once or repeatedly, on game time advanced by hand. A
 * behaviour registers its names with callables in its constructor; Invoke and InvokeRepeating
 * queue them, and the player's frames run those that are due. Calls are noted mostly as name and
 * frame number, so one comparison covers both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::Time;

class Caller : public engine::Behaviour {
public:
    Caller() {
        RegisterMethod("Ping", [this] { calls.push_back("Ping@" + std::to_string(Time::frameCount())); });
        RegisterMethod("Tick", [this] { calls.push_back("Tick@" + std::to_string(Time::frameCount())); });
        RegisterMethod("Fail", [] { throw std::runtime_error("invoked method broke"); });
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(Invoke, DelayedRepeatingAndCancelled) {
    testsupport::SteppedPlayer player;
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("Ping", 0.05f);                  // game time 0.05: frame 5 at 0.01 per frame
    c->InvokeRepeating("Tick", 0.02f, 0.03f);  // 0.02, 0.05, 0.08, ...
    EXPECT_TRUE(c->IsInvoking());
    EXPECT_TRUE(c->IsInvoking("Ping"));
    player.StepFrames(8, 0.01);
    // Tick is due at 0.02, 0.05 and 0.08, thus in frames 2, 5 and 8. In frame 5 both are due, and
    // Ping, asked for first, runs first.
    EXPECT_EQ(c->calls, (Calls{"Tick@2", "Ping@5", "Tick@5", "Tick@8"}));
    EXPECT_FALSE(c->IsInvoking("Ping")) << "a one-shot invoke is over once called";
    EXPECT_TRUE(c->IsInvoking("Tick"));

    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking());
    player.StepFrames(5, 0.01);
    EXPECT_EQ(c->calls.size(), 4u);

    c->InvokeRepeating("Tick", 0.0f, 0.01f);
    c->Invoke("Ping", 0.0f);
    // Without a name everything pending is dropped. Both invokes had no delay, so the next step
    // would have run them.
    c->CancelInvoke();
    player.Step(0.01);
    EXPECT_EQ(c->calls.size(), 4u);
}

TEST(Invoke, FollowsGameTimeAndSurvivesDisablingButNotDestroy) {
    testsupport::SteppedPlayer player;
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    Time::set_timeScale(0.5f);
    c->InvokeRepeating("Tick", 0.02f, 0.02f);
    c->set_enabled(false);
    c->gameObject()->SetActive(false);
    player.StepFrames(8, 0.01);  // 0.04 s of game time
    // Each frame adds 0.005 at half speed, so an interval of 0.02 takes four frames. Neither the
    // disabled behaviour nor its inactive object holds the calls back.
    EXPECT_EQ(c->calls, (Calls{"Tick@4", "Tick@8"}));
    struct Counter : engine::Behaviour {
        int* count = nullptr;
        Counter() {
            RegisterMethod("Count", [this] { ++*count; });
        }
    };
    int count = 0;
    auto* counter = GameObject::Create("k")->AddComponent<Counter>();
    counter->count = &count;
    counter->InvokeRepeating("Count", 0.0f, 0.01f);
    // The repeat counts from the time a call was due, not from when it ran. Counted from the first
    // call at 0.005, the second would fall at 0.015 and miss the second frame.
    player.StepFrames(2, 0.01);
    EXPECT_EQ(count, 2);  // 0.005 s of game time per frame: due now, then at +0.01
    engine::Object::Destroy(counter);
    player.Step(0.01);
    // Read one step after Destroy, so the test does not depend on whether that frame still made a
    // call.
    int atDestroy = count;
    player.StepFrames(8, 0.01);
    EXPECT_EQ(count, atDestroy) << "a destroyed behaviour is not invoked";
}

TEST(Invoke, UnknownMethodsAndFailuresAreReported) {
    testsupport::SteppedPlayer player;
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    engine::LogCapture log;
    c->Invoke("Missing", 0.0f);
    // An unknown name is refused at once and leaves nothing pending; the negative interval below
    // is refused likewise.
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Caller.Missing couldn't be called"));
    c->InvokeRepeating("Tick", 0.0f, -1.0f);
    EXPECT_FALSE(c->IsInvoking());

    c->InvokeRepeating("Fail", 0.0f, 0.01f);
    c->InvokeRepeating("Tick", 0.0f, 0.01f);
    player.StepFrames(2, 0.01);
    EXPECT_EQ(c->calls, (Calls{"Tick@1", "Tick@2"}));
    // A throw neither stops Tick in the same frame nor ends the repetition: Fail runs and is
    // logged in both frames.
    EXPECT_EQ(log.Lines(engine::LogLevel::Exception).size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "Caller.Fail: invoked method broke"));
}

TEST(Invoke, AnInvokedMethodMayEmptyTheScene) {
    // The first invoke of the pass tears everything down; the pass must not
    // touch the invokes that went with it.
    struct Clearer : engine::Behaviour {
        int* calls = nullptr;
        Clearer() {
            RegisterMethod("Clear", [this] {
                // Counted first, because DestroyAll may take this behaviour with it and its
                // members must not be used afterwards.
                ++*calls;
                gameObject()->scene()->DestroyAll();
            });
        }
    };
    testsupport::SteppedPlayer player;
    int calls = 0;
    for (int i = 0; i < 4; ++i) {
        auto* c = GameObject::Create("c")->AddComponent<Clearer>();
        c->calls = &calls;
        c->InvokeRepeating("Clear", 0.0f, 0.01f);
    }
    player.Step(0.01);
    // All four were due in this step, but the first call removed the other three.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player.scene().objectCount(), 0u);
    auto* again = GameObject::Create("again")->AddComponent<Caller>();
    again->Invoke("Ping", 0.0f);
    player.StepFrames(2, 0.01);
    // Frame 1 was the teardown, so the new invoke runs in frame 2: the queue still works after
    // being emptied in the middle of a pass.
    EXPECT_EQ(again->calls, (Calls{"Ping@2"}));
}

}  // namespace

/*
 * Runs coroutines on a player that is stepped by hand and checks in which frame, and in which
 * order within it, they start, resume and end. Routines append "what@frame" entries to a list; a
 * test starts some, steps the player, stops or destroys something and compares the list. Frame 0
 * is the time before the first step. StartCoroutine runs a routine up to its first yield before it
 * returns, so entries "@0" come from the start call itself. Later steps run inside the player's
 * steps, or inside a stop call that releases a waiter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using Events = std::vector<std::string>;

struct ManualOperation : engine::AsyncOperation {
    void Complete() { Finish(); }
};

// Writes its frame callbacks and routine steps into one list, as "<what>@<frame>".
class Host : public engine::Behaviour {
public:
    Events events;
    void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }

    void Update() override {
        if (noteFrames) Note("Update");
    }
    void LateUpdate() override {
        if (noteFrames) Note("LateUpdate");
    }
    void FixedUpdate() override {
        if (noteFrames) Note("FixedUpdate");
    }
    // Off by default, so that tests of waiting see just the routine entries.
    bool noteFrames = false;

    // The label is taken by value because the coroutine frame keeps its parameters across yields;
    // a reference to a temporary string would dangle.
    Routine Waits(engine::YieldInstruction what, std::string label) {
        Note(label + ":before");
        co_yield what;
        Note(label + ":after");
    }
    Routine Counter(std::string label, int steps) {
        // Yields after the last entry too, so the routine ends one resume later: Counter("inner",
        // 2) started in frame 0 writes in frames 0 and 1 and ends in frame 2.
        for (int i = 0; i < steps; ++i) {
            Note(label + std::to_string(i));
            co_yield nullptr;
        }
    }
    Routine Outer() {
        Note("outer:start");
        co_yield StartCoroutine(Counter("inner", 2));
        Note("outer:end");
    }
    Routine Faulty() {
        Note("faulty:1");
        // Moves the throw into a later resume, outside the StartCoroutine call.
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    }
    using Behaviour::RegisterRoutine;
};

class Routines : public ::testing::Test {
protected:
    Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
    testsupport::SteppedPlayer player;
};

TEST_F(Routines, FirstStepRunsInsideStartThenNextFrameAfterUpdate) {
    Host* h = MakeHost();
    player.Step(0.01);
    h->noteFrames = true;
    h->StartCoroutine(h->Counter("c", 2));
    EXPECT_EQ(h->events, (Events{"c0@1"}));
    player.Step(0.01);
    player.Step(0.01);
    // A next-frame wait resumes between Update and LateUpdate. At 0.01 s a frame, a fixed step
    // falls in frame 2 but not in frame 3. The counter's resume in frame 3 just ends its loop, so
    // it leaves no entry.
    EXPECT_EQ(h->events, (Events{"c0@1", "FixedUpdate@2", "Update@2", "c1@2", "LateUpdate@2", "Update@3",
                                 "LateUpdate@3"}));
}

TEST_F(Routines, EachWaitResumesWhenItsConditionHolds) {
    struct Case {
        const char* label;
        // A function, so that the instruction is built when the routine starts in frame 1 and not
        // when the table is filled.
        std::function<engine::YieldInstruction()> what;
        double frameTime;
        float timeScale;
        int frameOfResume;  // started in frame 1, during Update
    };
    auto finishedOp = std::make_shared<ManualOperation>();
    finishedOp->Complete();
    // At 0.02 s a frame, a wait of 0.05 s needs three frames, as 0.04 is too short and 0.06 is
    // enough: started in frame 1, it resumes in frame 4. At half speed a frame adds 0.01 s of
    // scaled time, which moves the resume to frame 7, while the realtime wait stays at frame 4.
    const Case cases[] = {
        {"next frame", [] { return engine::YieldInstruction(nullptr); }, 0.01, 1.0f, 2},
        {"scaled seconds", [] { return engine::WaitForSeconds(0.05f); }, 0.02, 1.0f,
         4},  // 0.06 >= 0.02 + 0.05
        {"scaled seconds, half speed", [] { return engine::WaitForSeconds(0.05f); }, 0.02, 0.5f, 7},
        {"real seconds, half speed", [] { return engine::WaitForSecondsRealtime(0.05f); }, 0.02, 0.5f, 4},
        {"zero seconds still waits a frame", [] { return engine::WaitForSeconds(0.0f); }, 0.02, 1.0f, 2},
        {"end of frame", [] { return engine::WaitForEndOfFrame(); }, 0.02, 1.0f, 1},
        {"fixed step", [] { return engine::WaitForFixedUpdate(); }, 0.01, 1.0f,
         2},  // frame 2 has the first step
        {"finished operation", [finishedOp] { return engine::YieldInstruction(finishedOp); }, 0.01, 1.0f, 2},
    };
    for (const Case& c : cases) {
        testsupport::SteppedPlayer local;
        Time::set_timeScale(c.timeScale);
        struct Starter : Host {
            const Case* c = nullptr;
            void Update() override {
                // Starting from Update leaves the rest of frame 1 to run, so the end-of-frame case
                // can resume in that same frame.
                if (Time::frameCount() == 1) StartCoroutine(Waits(c->what(), "w"));
            }
        };
        auto* s = GameObject::Create("s")->AddComponent<Starter>();
        s->c = &c;
        // Ten frames go past the latest expected resume, frame 7, so a late or repeated entry
        // would show up.
        local.StepFrames(10, c.frameTime);
        EXPECT_EQ(s->events, (Events{"w:before@1", "w:after@" + std::to_string(c.frameOfResume)})) << c.label;
    }
}

TEST_F(Routines, EndOfFrameAndFixedStepOrder) {
    Host* h = MakeHost();
    player.Step(0.01);
    h->noteFrames = true;
    // Both waits begin between frames 1 and 2, so the end of frame meant here is that of frame 2.
    // The fixed-step wait starts second but resumes first, right after FixedUpdate.
    h->StartCoroutine(h->Waits(engine::WaitForEndOfFrame(), "eof"));
    h->StartCoroutine(h->Waits(engine::WaitForFixedUpdate(), "fix"));
    player.Step(0.01);
    EXPECT_EQ(h->events, (Events{"eof:before@1", "fix:before@1", "FixedUpdate@2", "fix:after@2", "Update@2",
                                 "LateUpdate@2", "eof:after@2"}));
}

TEST_F(Routines, WaitingForAnOperation) {
    Host* h = MakeHost();
    auto op = std::make_shared<ManualOperation>();
    h->StartCoroutine(h->Waits(op, "op"));
    player.StepFrames(3, 0.01);
    EXPECT_EQ(h->events, (Events{"op:before@0"}));
    // Completing the operation does not resume the routine at once: the frame is still 3 here, and
    // the entry says 4.
    op->Complete();
    player.Step(0.01);
    EXPECT_EQ(h->events, (Events{"op:before@0", "op:after@4"}));
}

TEST_F(Routines, WaitingForAnotherRoutineResumesInTheStepItEnds) {
    Host* h = MakeHost();
    Coroutine outer = h->StartCoroutine(h->Outer());
    EXPECT_TRUE(outer.isRunning());
    player.StepFrames(3, 0.01);
    // "inner" ends on its resume in frame 2, and the outer routine goes on in that same frame, not
    // one later.
    EXPECT_EQ(h->events, (Events{"outer:start@0", "inner0@0", "inner1@1", "outer:end@2"}));
    EXPECT_FALSE(outer.isRunning());

    // Stopping the awaited routine lets the waiting one go on.
    h->events.clear();
    Coroutine inner = h->StartCoroutine(h->Counter("long", 100));
    struct Waiter {
        // Parameters are copied into the coroutine frame and stay usable after the call returns;
        // the captures of a temporary lambda would not.
        static Routine Body(Host* host, Coroutine other) {
            co_yield other;
            host->Note("waiter:after");
        }
    };
    h->StartCoroutine(Waiter::Body(h, inner));
    player.Step(0.01);
    // The waiter resumes inside this call: no step follows before the check.
    h->StopCoroutine(inner);
    EXPECT_EQ(h->events, (Events{"long0@3", "long1@4", "waiter:after@4"}));
}

TEST_F(Routines, StopOneByNameAndAll) {
    Host* h = MakeHost();
    h->RegisterRoutine("Ticker", [h] { return h->Counter("t", 100); });
    Coroutine a = h->StartCoroutine(h->Counter("a", 100));
    h->StartCoroutine(h->Counter("b", 100));
    h->StartCoroutine(std::string_view("Ticker"));
    player.Step(0.01);
    h->StopCoroutine(a);
    h->StopCoroutine(std::string_view("Ticker"));
    EXPECT_FALSE(a.isRunning());
    player.Step(0.01);
    h->StopAllCoroutines();
    player.Step(0.01);
    // a and "Ticker" stop after frame 1, which leaves b alone in frame 2; StopAllCoroutines then
    // keeps frame 3 free of entries.
    EXPECT_EQ(h->events, (Events{"a0@0", "b0@0", "t0@0", "a1@1", "b1@1", "t1@1", "b2@2"}));

    engine::LogCapture log;
    EXPECT_FALSE(h->StartCoroutine(std::string_view("NoSuchRoutine")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchRoutine"));
}

TEST_F(Routines, DeactivationAndDestroyStopRoutinesButDisablingDoesNot) {
    Host* h = MakeHost("a");
    Host* d = MakeHost("d");
    h->StartCoroutine(h->Counter("h", 100));
    d->StartCoroutine(d->Counter("d", 100));
    h->set_enabled(false);
    player.Step(0.01);
    EXPECT_EQ(h->events, (Events{"h0@0", "h1@1"})) << "a disabled behaviour's routines go on";
    h->gameObject()->SetActive(false);
    // Activating the object again does not bring its stopped routines back.
    h->gameObject()->SetActive(true);
    player.Step(0.01);
    EXPECT_EQ(h->events, (Events{"h0@0", "h1@1"})) << "deactivating the object stopped them";

    engine::LogCapture log;
    h->gameObject()->SetActive(false);
    EXPECT_FALSE(h->StartCoroutine(h->Counter("x", 1)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inactive"));

    EXPECT_EQ(d->events.size(), 3u);
    engine::Object::DestroyImmediate(d->gameObject());
    player.Step(0.01);  // would crash under the sanitizers if the routine outlived its host
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    Host* h = MakeHost();
    engine::LogCapture log;
    h->StartCoroutine(h->Faulty());
    h->StartCoroutine(h->Counter("ok", 3));
    player.StepFrames(3, 0.01);
    EXPECT_EQ(h->events, (Events{"faulty:1@0", "ok0@0", "ok1@1", "ok2@2"}));
    auto lines = log.Lines(engine::LogLevel::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Host coroutine: routine broke"), std::string::npos) << lines[0];
}

TEST_F(Routines, ARoutineMayStopItselfOrDestroyOthersMidStep) {
    struct Self : Host {
        Coroutine me;
        Routine Body() {
            Note("step");
            // The first step runs inside StartCoroutine, before its result is stored in me, so the
            // handle is usable only after a yield.
            co_yield nullptr;
            // The code after this call still runs; the stop takes effect at the next yield.
            StopCoroutine(me);
            Note("rest of the step runs");
            co_yield nullptr;
            Note("never");
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Self>();
    s->me = s->StartCoroutine(s->Body());
    player.StepFrames(3, 0.01);
    EXPECT_EQ(s->events, (Events{"step@0", "rest of the step runs@1"}));
}

TEST_F(Routines, StoppingOrTearingDownAHostResumesNoneOfTheRoutinesThatEndWithIt) {
    // The parent host runs "inner" and a routine waiting for it; its child and
    // an outsider each wait for "inner" too. Whatever ends "inner" together
    // with a waiter must not let that waiter run on; the others go on.
    struct Case {
        const char* what;
        std::function<void(Host*)> stop;
        bool childEnds;  // the child's routine ends in the same stop
    };
    // StopAllCoroutines ends just the routines of the parent's behaviour, so the child's waiter is
    // released and goes on. Destroying or deactivating the parent takes the child object along,
    // and its waiter ends instead.
    const Case cases[] = {
        {"StopAllCoroutines", [](Host* parent) { parent->StopAllCoroutines(); }, false},
        {"destroying the object",
         [](Host* parent) { engine::Object::DestroyImmediate(parent->gameObject()); }, true},
        {"deactivating the object", [](Host* parent) { parent->gameObject()->SetActive(false); }, true},
    };
    struct Waiter {
        static Routine Body(Coroutine other, Events* out, std::string label) {
            co_yield other;
            out->push_back(label + "@" + std::to_string(Time::frameCount()));
        }
    };
    for (const Case& c : cases) {
        testsupport::SteppedPlayer local;
        Events resumed;
        Host* parent = GameObject::Create("parent")->AddComponent<Host>();
        Host* child = GameObject::Create("child")->AddComponent<Host>();
        child->transform()->SetParent(parent->transform());
        Host* outsider = GameObject::Create("outsider")->AddComponent<Host>();
        Coroutine inner = parent->StartCoroutine(parent->Counter("inner", 100));
        parent->StartCoroutine(Waiter::Body(inner, &resumed, "same host"));
        child->StartCoroutine(Waiter::Body(inner, &resumed, "child"));
        outsider->StartCoroutine(Waiter::Body(inner, &resumed, "outsider"));
        local.Step(0.01);
        c.stop(parent);
        EXPECT_FALSE(inner.isRunning()) << c.what;
        // Entries carry frame 1 because the waiters are released inside the stop call, after a
        // single step. "same host" is expected in no case.
        Events expected = c.childEnds ? Events{"outsider@1"} : Events{"child@1", "outsider@1"};
        EXPECT_EQ(resumed, expected) << c.what;
        local.StepFrames(2, 0.01);
        EXPECT_EQ(resumed, expected) << c.what;
    }
}

TEST_F(Routines, ARoutineThatDestroysItsOwnObjectEndsAtItsNextYield) {
    struct Doomed : Host {
        Events* out = nullptr;
        Routine Body() {
            Events* record = out;  // the behaviour is gone after the destroy
            co_yield nullptr;
            // From here on the body may use just its local variables, which the coroutine frame
            // keeps until the next yield.
            engine::Object::DestroyImmediate(gameObject());
            record->push_back("rest of the step");
            co_yield nullptr;
            record->push_back("never");
        }
    };
    Events record;
    auto* d = GameObject::Create("doomed")->AddComponent<Doomed>();
    // Must come before StartCoroutine, whose first step already copies out.
    d->out = &record;
    Coroutine handle = d->StartCoroutine(d->Body());
    player.StepFrames(3, 0.01);
    EXPECT_EQ(record, (Events{"rest of the step"}));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(player.scene().objectCount(), 0u);
}

}  // namespace

/*
 * Exercises the tween engine from single moves to sequences by creating tweens, stepping the
 * player and comparing values after each stretch of time. A tween is configured by chained
 * setters, advances with the player's frames and leaves the manager's active list when it
 * completes, is killed or loses its target. Callbacks count or log these events. Most step lengths
 * are binary fractions such as 0.25, so positions and loop boundaries come out exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// Reads the local x, the axis on which the moves in these tests take place.
float X(GameObject* go) {
    return go->transform()->localPosition().x;
}

TEST(Tween, MovesOverItsDurationThenCompletesOnce) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    int updates = 0, completes = 0, kills = 0;
    auto t = Tweens::LocalMove(go->transform(), Vector3(8, 0, 0), 1.0f);
    t->SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        player.Step(0.25);
        xs.push_back(X(go));
    }
    // Four quarter steps of 2 units reach 8, and the two further frames change nothing.
    EXPECT_EQ(xs, (std::vector<float>{2, 4, 6, 8, 8, 8}));
    // The completing frame still counts as an update. OnKill also runs after a normal completion,
    // not just after an explicit Kill.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // The handle can still be asked after the tween has ended and the manager has let go of it.
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST(Tween, TakesItsStartWhenTheDelayHasPassed) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    Tweens::LocalMove(go->transform(), Vector3(10, 0, 0), 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    player.Step(0.25);
    go->transform()->set_localPosition(Vector3(2, 0, 0));  // moved during the delay
    player.Step(0.25);
    EXPECT_FLOAT_EQ(X(go), 2.0f);  // started with nothing of its time used
    player.StepFrames(2, 0.25);
    // Half of the way from 2 to 10 is 6. A start taken at creation, when x was 0, would give 5
    // here.
    EXPECT_FLOAT_EQ(X(go), 6.0f);
}

TEST(Tween, LoopsRestartGoBackAndForthOrBuildUp) {
    struct Case {
        LoopType type;
        std::vector<float> xs;  // every quarter second over three half-second loops
    } cases[] = {
        {LoopType::Restart, {2, 0, 2, 0, 2, 4}},  // ends at its end value
        {LoopType::Yoyo, {2, 4, 2, 0, 2, 4}},
        {LoopType::Incremental, {2, 4, 6, 8, 10, 12}},
    };
    for (const auto& c : cases) {
        // A new player per case keeps time and tweens of one loop type out of the next.
        testsupport::SteppedPlayer player;
        auto* go = GameObject::Create("a");
        int completes = 0;
        Tweens::LocalMove(go->transform(), Vector3(4, 0, 0), 0.5f)
            ->SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completes; });
        std::vector<float> xs;
        for (int i = 0; i < 6; ++i) {
            player.Step(0.25);
            xs.push_back(X(go));
        }
        // A loop boundary shows the new loop's start, except at the very end.
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.type);
        EXPECT_EQ(completes, 1);
    }
}

TEST(Tween, KillStopsWhereItIsOrCompletesFirst) {
    testsupport::SteppedPlayer player;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int completes = 0, kills = 0;
    auto ta = Tweens::LocalMove(a->transform(), Vector3(4, 0, 0), 1.0f);
    ta->SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    auto tb = Tweens::LocalMove(b->transform(), Vector3(4, 0, 0), 1.0f);
    tb->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completes; });
    player.Step(0.25);
    // Kill(false) leaves the object at x = 1 and runs OnKill without OnComplete.
    ta->Kill(false);
    tb->Kill(true);  // an endless tween completes at the end of its loop
    player.Step(0.25);
    EXPECT_FLOAT_EQ(X(a), 1.0f);
    EXPECT_FLOAT_EQ(X(b), 4.0f);
    // The single completion belongs to b, which was killed with true; the single kill call belongs
    // to a.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tb->IsActive());
}

TEST(Tween, ADestroyedTargetEndsItQuietly) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    auto* image = go->AddComponent<engine::Image>();
    int calls = 0;
    auto fade = Tweens::Fade(image, 0.0f, 1.0f);
    fade->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    auto seq = Tweens::MakeSequence();
    seq->Append(Tweens::LocalMove(go->transform(), Vector3(1, 0, 0), 0.5f));
    player.Step(0.25);
    // The first step has already run OnUpdate, so the count restarts to catch only calls made
    // after the target is gone.
    calls = 0;
    // Capturing starts before the destruction so that a message logged by it would be seen as
    // well.
    engine::LogCapture capture;
    engine::Object::DestroyImmediate(go);
    // Two seconds go well past both the 1 s fade and the 0.5 s sequence. Even OnKill stays silent
    // for a lost target.
    player.StepFrames(8, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(capture.Entries().empty());
    // The sequence played its time out without the part it lost.
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST(Tween, SequencesLayPartsOnOneTimeLine) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    auto* image = go->AddComponent<engine::Image>();
    std::vector<std::string> log;
    float value = 0.0f;
    auto seq = Tweens::MakeSequence();
    // The move runs from 0 to 1 s with the fade joined at its start. The callback sits at 1 s, the
    // interval lasts until 1.5 s, and the value tween fills the rest up to 2.5 s.
    seq->Append(Tweens::LocalMove(go->transform(), Vector3(4, 0, 0), 1.0f)->SetEase(Ease::Linear))
        .Join(Tweens::Fade(image, 0.0f, 0.5f)->SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("faded");
        }))
        .AppendCallback([&] { log.push_back("callback@" + std::to_string(engine::Time::time())); })
        .AppendInterval(0.5f)
        .Append(Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })->SetEase(Ease::Linear));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
    player.Step(0.25);
    EXPECT_FLOAT_EQ(X(go), 1.0f);
    // The 0.5 s fade is half done after 0.25 s, although the move beside it has covered only a
    // quarter.
    EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
    player.StepFrames(3, 0.25);  // t = 1
    EXPECT_FLOAT_EQ(X(go), 4.0f);
    // At 2 s the value tween has run for 0.5 s of its 1 s, giving 5.
    player.StepFrames(4, 0.25);  // t = 2: half of the value tween
    EXPECT_FLOAT_EQ(value, 5.0f);
    player.StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The logged time shows that the callback ran in the frame that reached 1 s, after the fade
    // had completed at 0.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"faded", "callback@1.000000", "done"}));
}

TEST(Tween, SequenceLoopsReplayTheirParts) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    int ticks = 0;
    auto seq = Tweens::MakeSequence();
    seq->Append(Tweens::LocalMove(go->transform(), Vector3(2, 0, 0), 0.5f)->SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; });
    seq->SetLoops(3);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        player.Step(0.25);
        xs.push_back(X(go));
    }
    // As with single tweens, an inner boundary shows the next loop's start, here 0, and only the
    // last loop ends on 2.
    EXPECT_EQ(xs, (std::vector<float>{1, 0, 1, 0, 1, 2}));
    // The callback lies exactly on the loop's end, so it must run before the sequence rewinds;
    // otherwise the first two ticks would be lost.
    EXPECT_EQ(ticks, 3);
}

TEST(Tween, EasesShapeTheProgress) {
    struct Case {
        Ease ease;
        float at;
        float expect;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 1.0f, 1.0f},       {Ease::OutBounce, 1.0f, 1.0f}, {Ease::OutBounce, 0.0f, 0.0f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f}, {Ease::InExpo, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.at), c.expect, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);      // dips below the start
    EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.2f), 1.0f);  // overshoots the end
    // Adding 0.125 is exact in binary, so the loop does include t = 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_GE(engine::Evaluate(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(engine::Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
}

TEST(Tween, AFailingCallbackIsReportedAndEndsOnlyItsTween) {
    testsupport::SteppedPlayer player;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    // The exception is thrown from inside the player's step. It has to be caught and logged there,
    // or it would end the test and stop the other tween.
    Tweens::LocalMove(a->transform(), Vector3(4, 0, 0), 1.0f)->SetEase(Ease::Linear).OnUpdate([] {
        throw std::runtime_error("bad update");
    });
    Tweens::LocalMove(b->transform(), Vector3(4, 0, 0), 1.0f)->SetEase(Ease::Linear);
    // The capture is created outside the quiet block, so its entries can still be read after that
    // block ends.
    engine::LogCapture capture;
    {
        testsupport::QuietLog quiet;
        player.StepFrames(2, 0.25);
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "bad update"));
    // The position was written before the callback threw, so a keeps its first quarter, while b
    // goes on to 2.
    EXPECT_FLOAT_EQ(X(a), 1.0f);
    EXPECT_FLOAT_EQ(X(b), 2.0f);
}

TEST(Tween, TimeScaleAndFixedSteps) {
    testsupport::SteppedPlayer player;
    float scaled = 0, unscaled = 0, fixed = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })->SetEase(Ease::Linear).SetUpdate(true);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { fixed = v; })
        ->SetEase(Ease::Linear)
        .SetUpdate(engine::UpdateType::Fixed);
    // Only the frame below runs at half speed: 0.2 s of real time becomes 0.1 s of game time. The
    // scale is static and is set back at once.
    engine::Time::set_timeScale(0.5f);
    player.Step(0.2);
    engine::Time::set_timeScale(1.0f);
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
    // SetUpdate(true) makes the tween ignore the time scale, so it advances by the full 0.2.
    EXPECT_NEAR(unscaled, 0.2f, 1e-5f);
    EXPECT_NEAR(fixed, 0.1f, 1e-4f);  // five fixed steps of 0.02 in 0.1 s of game time
}

TEST(Tween, KillByTarget) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    Tweens::LocalMove(go->transform(), Vector3(4, 0, 0), 1.0f);
    Tweens::Scale(go->transform(), 2.0f, 1.0f);
    // Both tweens share the transform as their target. Passing true sends them to their end
    // values, and the result is the number of tweens killed.
    EXPECT_EQ(Tweens::Kill(go->transform(), true), 2);
    EXPECT_FLOAT_EQ(X(go), 4.0f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
}

}  // namespace

namespace {

// Fast takes the shorter way round and moves the end value to suit: 350 to 10 becomes 350 to 370.
// FastBeyond360 keeps the numbers as given, so the same pair turns back through 180, and 1125
// makes more than three full turns.
TEST(Tween, LocalRotationsGoTheShortestWayOrThroughEveryDegree) {
    using engine::RotateMode;
    struct Case {
        float from, to;
        RotateMode mode;
        float halfway;  // z read half-way, 0..360
        float endZ;     // the tween's end value on z
    };
    // Half-way readings are wrapped into one turn: 1125 / 2 = 562.5 reads as 202.5, and -15 reads
    // as 345. Under Fast, 1125 first shrinks to 45, so its half is 22.5.
    const Case cases[] = {
        {350, 10, RotateMode::Fast, 0, 370},           {350, 10, RotateMode::FastBeyond360, 180, 10},
        {0, 1125, RotateMode::Fast, 22.5f, 45},        {0, 1125, RotateMode::FastBeyond360, 202.5f, 1125},
        {0, -30, RotateMode::FastBeyond360, 345, -30}, {10, 190, RotateMode::Fast, 100, 190},
        {190, 10, RotateMode::Fast, 280, 370},  // half a turn either way: forwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " mode " << static_cast<int>(c.mode));
        testsupport::SteppedPlayer player;
        auto* go = GameObject::Create("wheel");
        go->transform()->set_localEulerAngles({0, 0, c.from});
        auto t = Tweens::LocalRotate(go->transform(), Vector3(0, 0, c.to), 1.0f, c.mode);
        t->SetEase(Ease::Linear);
        // 25 steps of 0.02 make 0.5 s, half of the duration; the 26 further steps below go just
        // past the end.
        player.StepFrames(25, 0.02);
        EXPECT_NEAR(go->transform()->localEulerAngles().z, c.halfway, 1e-2f);
        EXPECT_NEAR(t->endValue().z, c.endZ, 1e-3f);
        player.StepFrames(26, 0.02);
        float expectedEnd = std::fmod(c.to, 360.0f);
        // fmod keeps the sign of its input, so -30 stays negative and needs a full turn added to
        // become 330.
        if (expectedEnd < 0) expectedEnd += 360.0f;
        const float z = go->transform()->localEulerAngles().z;
        // Wraps the difference into -180 to 180, so that a reading of 359.99 against an expected 0
        // counts as -0.01 and not as nearly a full turn.
        EXPECT_NEAR(std::fmod(z + 360.0f - expectedEnd + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-2f) << z;
    }
}

}  // namespace

/*
 * Checks the small animation components by stepping time by hand and comparing what is visible
 * after each step. The sequence tests mostly call FixedUpdate directly and read the sprite's name
 * from the Image, while the others let the stepped player run whole frames. Frame times such as
 * 0.125 and 0.25 are exact in binary, so the sums behind the expected frames carry no rounding.
 * Where a component draws random numbers, a scripted source supplies them, which makes its timing
 * fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "support/EffectsTestSupport.h"
#include "support/ScriptedRandom.h"
#include "support/SteppedPlayer.h"
#include "ui/anim/Fireworks.h"
#include "ui/anim/OpenCloseAnimation.h"
#include "ui/anim/PlayAnim.h"
#include "ui/anim/RandomAnimation.h"
#include "ui/anim/ScrollUV.h"
#include "ui/anim/SequenceFrameAnim.h"
#include "ui/anim/SingleSequenceFrameAnim.h"

namespace {

std::vector<engine::SpritePtr> Sprites(int n) {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < n; ++i) {
        auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8), engine::Rect(0, 0, 8, 8),
                                        engine::Vector2(0.5f, 0.5f));
        // The names run s0, s1, s2, so a test can drop the first letter and collect the indices as
        // a string of digits.
        s->set_name("s" + std::to_string(i));
        out.push_back(s);
    }
    return out;
}

class AnimationHelpersTest : public ::testing::Test {
protected:
    template <class T>
    T* OnImage() {
        auto* go = engine::GameObject::Create("anim");
        // Each call points image at the newest object, so Shown no longer reads one made earlier
        // in the same test.
        image = go->AddComponent<engine::Image>();
        T* a = go->AddComponent<T>();
        a->Source = Sprites(3);
        return a;
    }
    // The name of the shown sprite, "-" for none.
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "-"; }

    testsupport::SteppedPlayer player;
    engine::Image* image = nullptr;
};

TEST_F(AnimationHelpersTest, At12FramesASecondAndA002StepTheSpriteChangesEveryFifthStep) {
    // The step counts below hold only for this step: a sprite lasts 1/12 s, about 0.083 s, which
    // four steps (0.08 s) don't reach and five (0.10 s) do.
    ASSERT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    auto* a = OnImage<SequenceFrameAnim>();
    std::string seen;
    for (int step = 1; step <= 16; ++step) {
        a->FixedUpdate();
        // With no sprite shown, "-" adds nothing here, so a late start would make the string
        // shorter than 16 digits.
        seen += Shown().substr(1);
    }
    // Steps 1, 6, 11 and 16 show the next sprite; the third wraps to the first.
    EXPECT_EQ(seen, "0000011111222220");
}

TEST_F(AnimationHelpersTest, WithAPauseTheFirstLoopWaitsTooAndEachLoopAfterIt) {
    auto* a = OnImage<SequenceFrameAnim>();
    a->needpause = true;
    a->paseTimes = 3.0f;
    // The pause is counted in single precision, as the component does.
    int firstStep = 0;
    // Repeatedly adding 0.02f rounds, so the step on which the sum reaches 3 is counted the same
    // way instead of being taken as 150.
    for (float acc = 0.0f; acc < 3.0f; acc += 0.02f) ++firstStep;
    for (int step = 1; step < firstStep; ++step) a->FixedUpdate();
    EXPECT_EQ(Shown(), "-");
    a->FixedUpdate();
    EXPECT_EQ(Shown(), "s0");
    // Five steps bring s1 and five more bring s2, the last of the three sprites.
    for (int i = 0; i < 10; ++i) a->FixedUpdate();
    EXPECT_EQ(Shown(), "s2");  // the loop wrapped: the pause starts again
    // 100 steps are about 2 s, still inside the 3 s pause.
    for (int i = 0; i < 100; ++i) a->FixedUpdate();
    EXPECT_EQ(Shown(), "s2");
    a->PlayOrStop(false);
    // Together with the 100 steps before, this passes the 3 s pause, so only the stop can be what
    // keeps s2 in place.
    for (int i = 0; i < 100; ++i) a->FixedUpdate();
    EXPECT_EQ(Shown(), "s2");
}

TEST_F(AnimationHelpersTest, AListShortenedByAScriptWhilePlayingStartsAgainFromItsFirstSprite) {
    auto* a = OnImage<SequenceFrameAnim>();
    for (int i = 0; i < 6; ++i) a->FixedUpdate();  // the third sprite is next
    ASSERT_EQ(a->mIndex, 2);
    // Index 2 now lies past the end of the two remaining sprites. The next change, on step 11,
    // must fall back to s0 rather than read there.
    a->Source.resize(2);
    for (int i = 0; i < 5; ++i) a->FixedUpdate();
    EXPECT_EQ(Shown(), "s0");
    auto* one = OnImage<SingleSequenceFrameAnim>();
    // An index far outside the three sprites also has to be caught on the very first step.
    one->mIndex = 7;
    one->FixedUpdate();
    EXPECT_EQ(Shown(), "s0");
}

TEST_F(AnimationHelpersTest, TheOneShotSequenceEndsOnItsFirstSprite) {
    auto* a = OnImage<SingleSequenceFrameAnim>();
    // Two sprites are left, so the sequence reaches its end on step 6; the six steps after it show
    // that nothing moves any more.
    a->Source.pop_back();
    std::string seen;
    for (int step = 1; step <= 12; ++step) {
        a->FixedUpdate();
        seen += Shown().substr(1);
    }
    EXPECT_EQ(seen, "000000000000");  // s1 on step 6 is replaced by s0 at once
    EXPECT_FALSE(a->playingAnim);
    EXPECT_EQ(a->mIndex, 0);
}

TEST_F(AnimationHelpersTest, ASequenceStepsOncePerPhysicsStepAndGoesWithItsObject) {
    auto* a = OnImage<SequenceFrameAnim>();
    player.StepFrames(5, 0.02);
    EXPECT_EQ(Shown(), "s0");
    // The sixth physics step brings s1, as in the direct FixedUpdate test.
    player.StepFrames(2, 0.02);
    EXPECT_EQ(Shown(), "s1");
    // The Ref can be tested after the object is gone, when it reads as empty; the component
    // pointer a must not be used after the step below.
    engine::Ref<engine::GameObject> go = a->gameObject();
    a->GODestroy();
    EXPECT_FALSE(a->playingAnim);
    player.Step();
    EXPECT_FALSE(go);
}

TEST_F(AnimationHelpersTest, TheCloseCallbackFollowsTheClipOrComesAtOnceWithoutOne) {
    struct Case {
        const char* name;
        bool clip;
        bool callback;
        int callsAtOnce;
        int callsAfter;
    };
    const Case cases[] = {{"clip and callback", true, true, 0, 1},
                          {"no clip", false, true, 1, 1},
                          {"no callback", true, false, 0, 0},
                          {"neither", false, false, 0, 0}};
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("panel");
        // The object stays inactive until the clips and the callback are set, so the component
        // finds them when it is activated.
        go->SetActive(false);
        go->AddComponent<engine::Animation>();
        auto* oc = go->AddComponent<SenmorGame::OpenCloseAnimation>();
        oc->openAnimation = std::make_shared<engine::AnimationClip>("open", 0.25f);
        if (c.clip) oc->closeAnimation = std::make_shared<engine::AnimationClip>("close", 0.5f);
        int calls = 0;
        if (c.callback) oc->OnCloseCompleted = [&] { ++calls; };
        go->SetActive(true);
        auto* anim = &testsupport::Need(go->GetComponent<engine::Animation>());
        // Only the open clip and, where given, the close clip were set on the component, so the
        // count shows that it registers them with the Animation itself.
        EXPECT_EQ(anim->GetClipCount(), c.clip ? 2 : 1) << c.name;
        oc->PlayOpenAnimation();
        EXPECT_TRUE(anim->IsPlaying("open")) << c.name;
        oc->PlayCloseAnimation();
        EXPECT_EQ(calls, c.callsAtOnce) << c.name;
        // Three frames reach 0.375 s of the 0.5 s close clip, so the callback must not have come
        // yet; the two frames after them reach 0.625 s.
        player.StepFrames(3, 0.125);
        EXPECT_EQ(calls, c.callsAtOnce) << c.name;
        player.StepFrames(2, 0.125);
        EXPECT_EQ(calls, c.callsAfter) << c.name;
        // Another 0.5 s shows that the callback doesn't come a second time.
        player.StepFrames(4, 0.125);
        EXPECT_EQ(calls, c.callsAfter) << c.name;
        // The callback refers to this round's calls variable, so the object has to go before the
        // round ends.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(AnimationHelpersTest, PlayAnimPlaysAClipOfItsObjectByName) {
    auto* go = engine::GameObject::Create("grid");
    auto* anim = go->AddComponent<engine::Animation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("bounce", 1.0f), "bounce");
    auto* p = go->AddComponent<PlayAnim>();
    p->Play("bounce");
    EXPECT_TRUE(anim->IsPlaying("bounce"));
    p->Stop();
    EXPECT_FALSE(anim->isPlaying());
    p->Play("missing");  // no such clip: nothing plays
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationHelpersTest, ScrollUVWrapsItsOffsetEveryTwoSecondsAtHalfSpeed) {
    auto* go = engine::GameObject::Create("belt");
    auto shared = std::make_shared<engine::Material>("belt", "Unlit/Texture");
    go->AddComponent<engine::Renderer>()->set_sharedMaterial(shared);
    auto* s = go->AddComponent<ScrollUV>();
    ASSERT_TRUE(s->_mat);
    EXPECT_NE(s->_mat, shared);  // the renderer's own copy
    // 15 frames make 1.875 s, and half of that is 0.9375. The 16th frame reaches exactly 1, which
    // wraps to 0.
    player.StepFrames(15, 0.125);
    EXPECT_FLOAT_EQ(s->offset, 0.9375f);
    // The vector holds the texture scale in x and y and its offset in z and w, so only the
    // vertical offset moves.
    EXPECT_EQ(s->_mat->GetVector("_MainTex_ST"), engine::Vector4(1, 1, 0, 0.9375f));
    player.Step(0.125);  // 2 s
    EXPECT_EQ(s->offset, 0.0f);
    // The shared material never received the vector, so scrolling one object leaves others with
    // the same material alone.
    EXPECT_EQ(shared->GetVector("_MainTex_ST"), engine::Vector4());
    auto* bare = engine::GameObject::Create("bare")->AddComponent<ScrollUV>();  // no renderer: only counts
    player.Step(0.125);
    EXPECT_FLOAT_EQ(bare->offset, 0.0625f);
}

TEST_F(AnimationHelpersTest, FireworksShowForTheDurationThenHideForTheDurationAndACoolDown) {
    // The random source is declared before the scope that installs it, so it outlives the scope.
    testsupport::ScriptedRandom random;
    random.Floats({-100.0f, 300.0f, 1.0f});  // the children's x, then the cool-down
    engine::Random::Scope scope(random);
    auto* go = engine::GameObject::Create("fireworks");
    go->SetActive(false);
    auto* f = go->AddComponent<Fireworks>();
    f->duration = 1.0f;
    f->coolDown = 2.0f;
    f->waitTime = 0.5f;
    std::vector<engine::GameObject*> kids;
    for (const char* n : {"a", "b"}) {
        auto* k = engine::GameObject::Create(n);
        k->transform()->SetParent(go->transform());
        // The y and z values differ from zero so that the check at the end can tell that only x is
        // replaced.
        k->transform()->set_localPosition({5, 6, 7});
        k->SetActive(false);
        kids.push_back(k);
    }
    go->SetActive(true);
    // Frame by frame at 0.25 s: shown in frame 3 (the frame time counted twice),
    // hidden in frame 6 for 1 + 1 s, shown again in frame 14.
    const std::string expected = "__SSSHHHHHHHHS";
    std::string seen;
    // Only the length of the expected text drives the loop. The whole timeline is compared
    // afterwards, so a failure shows every frame at once.
    for (char want : expected) {
        (void)want;
        player.Step(0.25);
        // Both the first wait and the later hiding have inactive children; the component's step
        // tells them apart.
        seen += kids[0]->activeSelf() ? 'S' : (f->step == Fireworks::Step::init ? '_' : 'H');
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(kids[0]->transform()->localPosition(), engine::Vector3(-100, 6, 7));
    EXPECT_EQ(kids[1]->transform()->localPosition(), engine::Vector3(300, 6, 7));
    EXPECT_EQ(f->step, Fireworks::Step::duration);
    // All three scripted numbers were drawn, two positions and one cool-down.
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(AnimationHelpersTest, ARandomDelayHoldsTheAnimatorThenStartsItAndRemovesItself) {
    testsupport::ScriptedRandom random;
    random.Floats({0.75f});
    engine::Random::Scope scope(random);
    auto* go = engine::GameObject::Create("coin");
    auto* animator = go->AddComponent<engine::Animator>();
    auto* r = go->AddComponent<RandomAnimation>();
    r->ani = animator;
    player.Step(0.25);
    EXPECT_EQ(animator->speed, 0.0f);
    // Three frames add up to exactly the 0.75 s delay, and the animator is still held then; it
    // runs by the fifth frame.
    player.StepFrames(2, 0.25);
    EXPECT_EQ(animator->speed, 0.0f);
    player.StepFrames(2, 0.25);
    EXPECT_EQ(animator->speed, 1.0f);
    EXPECT_EQ(go->GetComponent<RandomAnimation>(), nullptr);
}

}  // namespace

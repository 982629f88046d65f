/*
 * Checks how the particle controllers start, time, stop, sort and scale the systems of an effect
 * object. Most tests build the object through Effect, which wakes it only after its fields are
 * set, and then run frames of a known length to reach the moment when a play ends. Callbacks are
 * counted, and references that turn false on destruction show whether the object is gone. The
 * sorting, scaling and render queue tests build their own objects, because they need renderers or
 * particular sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "support/EffectsTestSupport.h"
#include "support/SteppedPlayer.h"
#include "ui/anim/DepthParticleSystemController.h"
#include "ui/anim/EffectController.h"
#include "ui/anim/ParticleScaler.h"
#include "ui/anim/ParticleSystemController.h"
#include "ui/anim/RenderQueue.h"

namespace {

// `own` and `spark` belong to the effect made last: another call to Effect points them at the new
// systems, so a test with several effects has to watch the objects instead.
class ParticleControllersTest : public ::testing::Test {
protected:
    // An effect object with a system of its own and one on a child, made
    // inactive so that `setup` sets the controller's fields before it wakes.
    template <class T>
    T* Effect(const std::function<void(T&)>& setup = {}) {
        auto* go = engine::GameObject::Create("fx");
        go->SetActive(false);
        own = go->AddComponent<engine::ParticleSystem>();
        auto* child = engine::GameObject::Create("spark");
        child->transform()->SetParent(go->transform());
        spark = child->AddComponent<engine::ParticleSystem>();
        T* c = go->AddComponent<T>();
        if (setup) setup(*c);
        go->SetActive(true);
        return c;
    }
    testsupport::SteppedPlayer player;
    engine::Ref<engine::ParticleSystem> own;
    engine::Ref<engine::ParticleSystem> spark;
};

TEST_F(ParticleControllersTest, TheLastFunctionIsCalledOnceWhenTheFirstPlaysTimeIsUpThenTheObjectGoes) {
    auto* c = Effect<ParticleSystemController>();
    EXPECT_EQ(c->m_ParticleListCount, 3);  // its own system twice, then the child's
    EXPECT_TRUE(own->isPlaying());
    // Taken before the frames run, since `c` must not be used once its object is destroyed, while
    // this reference can still be tested.
    engine::Ref<engine::GameObject> go = c->gameObject();
    int first = 0;
    int second = 0;
    c->Play([&] { ++first; });
    player.StepFrames(2, 0.25);
    // The second Play comes at 0.5 s and does not restart the clock. At 0.75 s nothing has been
    // called, and at 1 s the new function runs and the first one is dropped.
    c->Play([&] { ++second; });  // replaces the function, the time goes on
    player.Step(0.25);
    EXPECT_EQ(second, 0);
    player.Step(0.25);  // 1 s since waking
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(go);
    EXPECT_FALSE(own);
}

TEST_F(ParticleControllersTest, AnObjectKeptByHandCallsBackOnceAndGoesOnlyOnGODestroy) {
    auto* c = Effect<DepthParticleSystemController>([](auto& d) { d.DestoryByHand = true; });
    int calls = 0;
    c->Play([&] { ++calls; });
    // Eight frames make 2 s, twice the default duration, so a callback repeated after each
    // duration would be counted twice.
    player.StepFrames(8, 0.25);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(own);
    EXPECT_TRUE(spark->isPlaying());
    engine::ParticleSystem* s = spark.Get();
    c->GODestroy();
    EXPECT_TRUE(s->isStopped());  // stopped first, destroyed at the end of the frame
    player.Step();
    EXPECT_FALSE(spark);
}

TEST_F(ParticleControllersTest, ADurationOfZeroKeepsTheControllersButEndsTheEffectControllerOnItsFirstFrame) {
    // A duration of zero or below means no end for these two controllers: both objects are still
    // there after 20 frames, which make 5 s.
    auto* plain = Effect<ParticleSystemController>([](auto& c) { c.Duration = 0.0f; });
    engine::Ref<engine::GameObject> plainObject = plain->gameObject();
    auto* depth = Effect<DepthParticleSystemController>([](auto& c) { c.Duration = -1.0f; });
    engine::Ref<engine::GameObject> depthObject = depth->gameObject();
    int effectCalls = 0;
    // No duration is set, so this controller runs on its default.
    auto* effect = Effect<EffectController>();
    effect->Play([&] { ++effectCalls; });
    engine::Ref<engine::GameObject> effectObject = effect->gameObject();
    player.StepFrames(20, 0.25);
    EXPECT_TRUE(plainObject);
    EXPECT_TRUE(depthObject);
    EXPECT_FALSE(effectObject);
    EXPECT_EQ(effectCalls, 1);
}

TEST_F(ParticleControllersTest, WithoutPlayOnAwakeTheSystemsAreStoppedAndNoLongerStartThemselves) {
    auto* c = Effect<EffectController>([](auto& e) { e.PlayOnAwake = false; });
    EXPECT_TRUE(own->isStopped());
    EXPECT_FALSE(own->playOnAwake);
    EXPECT_FALSE(spark->playOnAwake);
    // Hiding and showing would start a system whose own playOnAwake is still set; the controller
    // has cleared that flag on both systems, so they stay stopped.
    c->gameObject()->SetActive(false);
    c->gameObject()->SetActive(true);
    EXPECT_TRUE(spark->isStopped());
    // Play without a function is allowed, and it reaches the child's system too.
    c->Play();
    EXPECT_TRUE(spark->isPlaying());
    c->Pause();
    EXPECT_TRUE(spark->isPaused());
}

TEST_F(ParticleControllersTest, TheDepthControllerSortsEveryRendererOfTheEffect) {
    auto* go = engine::GameObject::Create("fx");
    go->SetActive(false);
    auto* r1 = go->AddComponent<engine::ParticleSystemRenderer>();
    auto* child = engine::GameObject::Create("trail");
    child->transform()->SetParent(go->transform());
    // A plain Renderer on the child is sorted as well, so the list is not limited to particle
    // renderers or to the object itself.
    auto* r2 = child->AddComponent<engine::Renderer>();
    go->AddComponent<DepthParticleSystemController>()->Depth = 7;
    go->SetActive(true);
    EXPECT_EQ(r1->sortingOrder(), 7);
    EXPECT_EQ(r2->sortingOrder(), 7);
    EXPECT_EQ(testsupport::Need(go->GetComponent<DepthParticleSystemController>()).m_RenderList.size(), 2u);
}

TEST_F(ParticleControllersTest, TheScalerMultipliesByTheLengthOfTheScaleVector) {
    auto* go = engine::GameObject::Create("fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->startSize = 2.0f;
    auto* r = go->AddComponent<engine::ParticleSystemRenderer>();
    r->lengthScale = 2.0f;
    r->velocityScale = 0.5f;
    auto* child = engine::GameObject::Create("dust");
    child->transform()->SetParent(go->transform());
    child->AddComponent<engine::ParticleSystem>()->startSize = 1.0f;
    auto* scaler = go->AddComponent<ParticleScaler>();
    go->SetActive(true);
    // The sizes are stored in a fixed order: start size, length scale and velocity scale of the
    // object, then the child's start size. The child has no particle renderer and adds one value
    // only, so writing them back has to walk the systems in the same order.
    EXPECT_EQ(scaler->initialSizes, (std::vector<float>{2.0f, 2.0f, 0.5f, 1.0f}));
    player.Step();
    // The scale vector (1, 1, 1) has the length sqrt(3), about 1.73, so a start size of 2 becomes
    // about 3.46 and a velocity scale of 0.5 about 0.87.
    const float m = std::sqrt(3.0f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(ps->startSize, 2.0f * m, 1e-5f);  // a ScaleSize of 1 still grows them
    EXPECT_NEAR(r->lengthScale, 2.0f * m, 1e-5f);
    EXPECT_NEAR(r->velocityScale, 0.5f * m, 1e-5f);
    EXPECT_NEAR(testsupport::Need(child->GetComponent<engine::ParticleSystem>()).startSize, m, 1e-5f);
}

TEST_F(ParticleControllersTest, TheRenderQueueChangesTheSharedMaterialsOnceInTheRunningApp) {
    auto shared = std::make_shared<engine::Material>("glow", "UI/Default");
    // This renderer is outside the effect but holds the same material, so it shows that the queue
    // is written to the shared material and not to an instance.
    auto* other = engine::GameObject::Create("elsewhere")->AddComponent<engine::Renderer>();
    other->set_sharedMaterial(shared);
    auto* go = engine::GameObject::Create("fx");
    go->AddComponent<engine::Renderer>()->set_sharedMaterial(shared);
    go->AddComponent<engine::Renderer>();  // none: skipped
    auto* q = go->AddComponent<RenderQueue>();
    player.Step();
    EXPECT_EQ(other->sharedMaterial()->renderQueue(), 3000);
    // The component switches itself off after its first run, so the 2000 set next is not
    // overwritten on the following frame.
    EXPECT_FALSE(q->enabled());
    shared->set_renderQueue(2000);
    player.Step();
    EXPECT_EQ(shared->renderQueue(), 2000);
}

}  // namespace

// Effects that start again whenever their object is shown: trails, skeletal
// animations and the placement of the object.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EffectsTestSupport.h"
#include "support/SteppedPlayer.h"
#include "ui/anim/ResetEffect.h"
#include "ui/anim/ResetSpine.h"

namespace {

// The object stays inactive until a test shows it, so the components under test are added first
// and react to that first showing. WithSkeleton also fills `skeleton`, which Playing reads, so it
// has to run before Playing.
class EffectRestartTest : public ::testing::Test {
protected:
    // An object with a skeleton child (inactive when asked) playing "loop"
    // and having moved on to "idle".
    engine::GameObject* WithSkeleton(bool inactiveChild) {
        auto* go = engine::GameObject::Create("effect");
        go->SetActive(false);
        auto* child = engine::GameObject::Create("spine");
        child->transform()->SetParent(go->transform());
        std::string error;
        auto data = engine::SkeletonData::Parse(
            R"({"animations": [{"name": "loop", "duration": 1}, {"name": "idle", "duration": 2}]})", &error);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // function returns a pointer.
        EXPECT_TRUE(data) << error;
        skeleton = child->AddComponent<engine::SkeletonGraphic>();
        skeleton->set_skeletonData(data);
        skeleton->startingAnimation = "loop";
        skeleton->startingLoop = true;
        // Clears only the child's own flag, so showing the parent later does not show the child by
        // itself.
        if (inactiveChild) child->SetActive(false);
        return go;
    }
    // Gives the name on track 0 and its time in whole tenths of a second, cut off: "idle" at 0.5 s
    // reads "idle@5". An empty track reads "-".
    std::string Playing() const {
        const engine::TrackEntry* e = skeleton->AnimationState().GetCurrent(0);
        return e ? e->animationName + "@" + std::to_string(static_cast<int>(e->trackTime * 10)) : "-";
    }

    testsupport::SteppedPlayer player;
    engine::SkeletonGraphic* skeleton = nullptr;
};

TEST_F(EffectRestartTest, ShowingTheObjectAgainClearsTrailsAndRestartsTheSkeletonFromItsPose) {
    engine::GameObject* go = WithSkeleton(false);
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    auto* reset = go->AddComponent<SenmorGame::ResetEffect>();
    go->SetActive(true);
    EXPECT_EQ(reset->skeletonGraphics.size(), 1u);
    // The count goes 1, 2, 3 over show, hide and show, so trails are cleared on hiding as well as
    // on showing.
    EXPECT_EQ(trail->clearCount(), 1);
    player.StepFrames(5, 0.1);
    skeleton->SetAnimation(0, "idle", false);
    player.StepFrames(3, 0.1);
    EXPECT_FALSE(skeleton->atSetupPose());
    go->SetActive(false);
    EXPECT_EQ(trail->clearCount(), 2);
    go->SetActive(true);
    EXPECT_EQ(trail->clearCount(), 3);
    // The restarted "loop" has not been applied yet, so the skeleton still stands in its setup
    // pose. ResetSpine in the next test differs in this.
    EXPECT_TRUE(skeleton->atSetupPose());
    EXPECT_EQ(Playing(), "loop@0");
}

TEST_F(EffectRestartTest, ResetSpineFindsAnInactiveSkeletonAndShowsItsStartAtOnce) {
    engine::GameObject* go = WithSkeleton(true);
    go->transform()->set_localPosition({3, 4, 5});
    go->transform()->set_localScale({2, 2, 2});
    auto* reset = go->AddComponent<SenmorGame::ResetSpine>();
    go->SetActive(true);
    EXPECT_EQ(reset->skeletonGraphic.Get(), skeleton);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(Playing(), "loop@0");
    EXPECT_FALSE(skeleton->atSetupPose());  // applied at once
    // Moves to "idle" at 0.5 s first, so that "loop@0" below can only come from the restart.
    skeleton->SetAnimation(0, "idle", false);
    skeleton->UpdateState(0.5f);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Playing(), "loop@0");

    skeleton->startingAnimation.clear();  // nothing to start: the tracks stay empty
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Playing(), "-");
}

}  // namespace

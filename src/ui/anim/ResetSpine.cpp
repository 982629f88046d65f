/*
 * Awake looks up the skeleton graphic once and OnEnable restarts it; the object's placement is
 * reset even when no skeleton was found.
 */
#include "ui/anim/ResetSpine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace SenmorGame {

void ResetSpine::Awake() {
    skeletonGraphic = GetComponentInChildren<engine::SkeletonGraphic>(true);
}

void ResetSpine::OnEnable() {
    engine::Transform* t = transform();
    t->set_localPosition(engine::Vector3::zero());
    t->set_localRotation(engine::Quaternion::identity());
    t->set_localScale(engine::Vector3::one());
    engine::SkeletonGraphic* skeleton = skeletonGraphic.Get();
    if (skeleton == nullptr) return;
    // Clearing comes first, because setting track 0 alone would leave animations on other tracks
    // running.
    skeleton->ClearTracks();
    // Without a starting animation there is nothing to start.
    if (!skeleton->startingAnimation.empty())
        skeleton->SetAnimation(0, skeleton->startingAnimation, skeleton->startingLoop);
    // A step of zero seconds applies the pose without moving the animation on.
    skeleton->UpdateState(0.0f);
}

}  // namespace SenmorGame

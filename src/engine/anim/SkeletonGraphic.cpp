/*
 * Drives the animation state from the component callbacks: Awake starts the first animation, and
 * each Update advances the tracks by scaled game time.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/time/Time.h"

namespace engine {

void SkeletonGraphic::set_skeletonData(SkeletonDataPtr data) {
    state_.ClearTracks();
    state_.set_data(std::move(data));
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (!woken_ && !overwrite) return;
    state_.ClearTracks();
    setupPose_ = true;
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    woken_ = true;
    Initialize(true);
}

void SkeletonGraphic::UpdateState(float deltaTime) {
    // Tested before the tracks advance, so an occupied track ends the setup pose even when
    // deltaTime is 0.
    for (int i = 0; i < state_.trackCount(); ++i)
        if (state_.GetCurrent(i)) setupPose_ = false;
    state_.Update(deltaTime);
}

void SkeletonGraphic::Update() {
    UpdateState(Time::deltaTime() * timeScale);
}

}  // namespace engine

#pragma once
// The skeletal-animation graphic of UI: a graphic that plays the animations
// of its skeleton description on tracks (SkeletonAnimationState), advanced by
// game time in Update (times `timeScale`). Nothing is drawn and there are no
// bones: the setup pose is a state the skeleton is put back into, left as
// soon as an animation is applied.
//
// Template fields: "skeletonData" (the description itself, see SkeletonData),
// "startingAnimation" (a name; empty: none), "startingLoop", "timeScale".
// On waking, and again on Initialize(true), it starts the starting animation
// on track 0.

#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    const SkeletonDataPtr& skeletonData() const { return state_.data(); }
    // A new description: the tracks are cleared (Initialize starts again).
    void set_skeletonData(SkeletonDataPtr data);

    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;

    // Clears the tracks and, when the graphic has woken (or `overwrite`),
    // starts the starting animation again.
    void Initialize(bool overwrite);
    // Drops the playing state: no track plays and the skeleton is back in its
    // setup pose until it is initialised again.
    void Clear() {
        state_.ClearTracks();
        setupPose_ = true;
    }

    void SetToSetupPose() { setupPose_ = true; }
    bool atSetupPose() const { return setupPose_; }

    SkeletonAnimationState& AnimationState() { return state_; }
    const SkeletonAnimationState& AnimationState() const { return state_; }

    // Forwarders to the state.
    const TrackEntry* SetAnimation(int track, std::string_view name, bool loop) {
        return state_.SetAnimation(track, name, loop);
    }
    const TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f) {
        return state_.AddAnimation(track, name, loop, delay);
    }
    void ClearTracks() { state_.ClearTracks(); }
    // Advances the tracks by `deltaTime` seconds now (0: applies what was set).
    void UpdateState(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonAnimationState state_;
    bool setupPose_ = true;
    bool woken_ = false;
};

}  // namespace engine

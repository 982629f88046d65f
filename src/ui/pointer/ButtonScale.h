#pragma once
// Plays a scale curve on its object over fadeDuration seconds of real time:
// Run() (or enabling with autoEnableRun) starts it and applies the first step
// at once; each physics step then sets the scale to fadeScale(t) on all axes
// until t reaches 1, where it ends at fadeScale(1). Reset() (or disabling with
// autoDisableReset) sets fadeScale(0).
//
// The curve runs on real time so that it also plays while the game is paused;
// a paused game (time scale 0) runs no physics steps, so in such frames the
// step runs from Update instead.

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class ButtonScale : public engine::Behaviour {
public:
    engine::AnimationCurve fadeScale;
    float fadeDuration = 0.0f;
    bool running = false;
    float startTime = 0.0f;
    bool autoEnableRun = false;
    bool autoDisableReset = false;

    void Run();
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Step();
    void SetScale(float s);
};

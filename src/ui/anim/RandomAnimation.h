#pragma once
// Starts an animator after a random delay, so that several copies run out of
// step: frozen on start, speed 1 after a uniform random time in [fMin, fMax]
// seconds of game time, then the component removes itself.

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class RandomAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> ani;
    float fMin = 0.5f;
    float fMax = 1.5f;

protected:
    void Start() override;

private:
    engine::Routine Delay(float seconds);
};

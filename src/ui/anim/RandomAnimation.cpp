/*
 * Start draws the delay and hands it to a coroutine, which looks the animator up again after the
 * wait because it may be gone by then.
 */
#include "ui/anim/RandomAnimation.h"

#include "engine/random/Random.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/GameObject.h"

void RandomAnimation::Start() {
    if (auto* a = ani.Get()) a->speed = 0.0f;
    StartCoroutine(Delay(engine::Random::Range(fMin, fMax)));
}

engine::Routine RandomAnimation::Delay(float seconds) {
    co_yield engine::WaitForSeconds{seconds};
    if (auto* a = ani.Get()) a->speed = 1.0f;
    engine::Object::Destroy(this);
}

#pragma once
// Shows and hides the child effects of its object: after `waitTime` every
// child shows for `duration` seconds, then hides for `duration` plus a random
// cool-down in [0, coolDown] at a new random local x in [-400, 450], and shows
// again. The first switch (init to duration) adds the frame time a second
// time in that frame, as the component always did.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Fireworks : public engine::Behaviour {
public:
    enum class Step { init = 0, duration = 1, wait = 2, destroy = 3 };

    float duration = 0.0f;
    float coolDown = 0.0f;
    float waitTime = 0.0f;
    float curTime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> gos;
    Step step = Step::init;
    float wait = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowAll(bool show);
};

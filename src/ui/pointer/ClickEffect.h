#pragma once
// Reports where the pointer goes down in the world: in each frame in which the
// primary button (or a touch, which the input reports as that button) goes
// down, a ray from mEffectCam through the pointer up to 1024 units; on a hit,
// "ClickEffect.PlayEffect" gets the point's x, y, z and the effect slot, which
// then advances 0, 1, 2, 0, ...

#include "engine/graphics/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace DravikGame {

class ClickEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mEffectCam;
    int mClickEffectIndex = 0;

protected:
    void Update() override;
};

}  // namespace DravikGame

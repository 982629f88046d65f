#pragma once
// Restarts a skeletal animation each time its object is shown: the object's
// local placement is reset, the animation tracks are cleared and track 0
// starts the skeleton's starting animation, applied at once.

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace SenmorGame {

class ResetSpine : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace SenmorGame

#pragma once
// Keeps a child upright while its parent spins about z: each frame the child's
// local rotation cancels the parent's z angle.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

class UIRotationFixChildState : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> parentTransform;
    bool resetRotationOnEnable = false;
    engine::Vector3 p_rotation;

protected:
    void OnEnable() override;
    void Update() override;
};

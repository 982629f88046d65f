#pragma once
// Follows another object's world x and/or y each late frame; the other
// coordinates stay.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class AnchorPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetTrans;
    bool anchorY = false;
    bool anchorX = false;

protected:
    void LateUpdate() override;
};

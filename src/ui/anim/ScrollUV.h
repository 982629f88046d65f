#pragma once
// Scrolls its renderer's texture vertically: `offset` grows by `speed` per
// second and wraps to 0 whenever it reaches 1; the renderer's own material
// gets "_MainTex_ST" = (1, 1, 0, offset) each frame.

#include "engine/graphics/Material.h"
#include "engine/scene/Behaviour.h"

class ScrollUV : public engine::Behaviour {
public:
    float speed = 0.5f;
    float offset = 0.0f;
    engine::MaterialPtr _mat;

protected:
    void Awake() override;
    void Update() override;
};

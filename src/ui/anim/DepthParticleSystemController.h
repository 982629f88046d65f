#pragma once
// A particle controller that first puts every renderer of the effect at the
// sorting order `Depth`, then plays like ParticleSystemController.

#include <vector>

#include "engine/graphics/Renderer.h"
#include "ui/anim/ParticleSystemController.h"

class DepthParticleSystemController : public ParticleSystemController {
public:
    std::vector<engine::Ref<engine::Renderer>> m_RenderList;
    int Depth = 1;

protected:
    void Awake() override;
};

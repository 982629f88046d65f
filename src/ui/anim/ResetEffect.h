#pragma once
// Restarts an effect each time its object is shown again: trails are cleared
// when it is enabled and when it is disabled, and every skeleton graphic is
// cleared and initialised again, so it starts from its set-up pose.

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace SenmorGame {

class ResetEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletonGraphics;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearTrails();
};

}  // namespace SenmorGame

#pragma once
// Scales an effect's particles with its object: on start the object's local
// scale becomes (ScaleSize, ScaleSize, ScaleSize) and every particle system's
// start size, and its renderer's length and velocity scales, are multiplied by
// the length of that scale vector (√3 × ScaleSize, so even a ScaleSize of 1
// makes them about 1.732 times larger), from the values found on creation.

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ParticleScaler : public engine::Behaviour {
public:
    float ScaleSize = 1.0f;
    // Per system: its start size, then, when it has a particle renderer, the
    // renderer's length scale and velocity scale.
    std::vector<float> initialSizes;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Found {
        engine::Ref<engine::ParticleSystem> system;
        bool hadRenderer = false;
    };
    std::vector<Found> systems_;
};

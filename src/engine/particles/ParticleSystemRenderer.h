#pragma once
// The renderer of a particle system: how stretched particles are drawn, by
// their length and by their velocity. State only.

#include "engine/graphics/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
};

}  // namespace engine

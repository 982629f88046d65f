#pragma once
// Graphics-side copies between textures and render targets.

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

class Graphics {
public:
    // Draws `source` over the whole of `target` (stretched); nothing when either is missing.
    static void Blit(const Texture2D* source, RenderTexture* target);
};

}  // namespace engine

/*
 * Checks both pointers, then leaves the drawing to the target's own Draw.
 */
#include "engine/graphics/Graphics.h"

namespace engine {

void Graphics::Blit(const Texture2D* source, RenderTexture* target) {
    if (source == nullptr || target == nullptr) return;
    target->Draw(*source);
}

}  // namespace engine

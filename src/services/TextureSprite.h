#pragma once
// The sprite the sign-in and social bridges make of an avatar texture: the
// whole texture, its pivot at the lower-left corner.

#include "engine/graphics/Sprite.h"

namespace services {

inline engine::SpritePtr SpriteOfWholeTexture(const engine::Texture2DPtr& texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture,
        engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.0f, 0.0f));
}

}  // namespace services

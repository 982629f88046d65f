/*
 * Decodes the text asset once on waking and wraps the result in a sprite for the image.
 */
#include "ui/movie/UILoadJPGImage.h"

#include "engine/core/Debug.h"
#include "engine/graphics/Sprite.h"

void UILoadJPGImage::Awake() {
    if (!jpgfile) return;
    jgpTexture = std::make_shared<engine::Texture2D>(1560, 960);
    if (!jgpTexture->LoadImage(jpgfile->bytes())) {
        engine::Debug::LogError("UILoadJPGImage: the image of " + jpgfile->name() + " cannot be decoded");
        return;
    }
    // The rectangle uses the texture's size as read after decoding, not the 1560 and 960 given
    // above, so the sprite covers the whole picture.
    auto sprite = engine::Sprite::Create(jgpTexture,
                                         engine::Rect(0.0f, 0.0f, static_cast<float>(jgpTexture->width()),
                                                      static_cast<float>(jgpTexture->height())),
                                         engine::Vector2(0.5f, 0.5f));
    if (auto* image = jpgImage.Get()) image->set_sprite(std::move(sprite));
}

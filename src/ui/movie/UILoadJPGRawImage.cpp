/*
 * Decodes the text asset once at start; if there is no asset or decoding fails, the raw image
 * keeps its current texture.
 */
#include "ui/movie/UILoadJPGRawImage.h"

#include "engine/core/Debug.h"

void UILoadJPGRawImage::Start() {
    if (!jpgfile) return;
    jgpTexture = std::make_shared<engine::Texture2D>(2, 2);
    if (!jgpTexture->LoadImage(jpgfile->bytes())) {
        engine::Debug::LogError("UILoadJPGRawImage: the image of " + jpgfile->name() + " cannot be decoded");
        return;
    }
    if (auto* raw = jpgRawImage.Get()) raw->set_texture(jgpTexture);
}

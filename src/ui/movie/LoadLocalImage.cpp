/*
 * Decodes the text asset once at start; without an asset nothing happens, and after a failed
 * decode the element keeps its picture.
 */
#include "ui/movie/LoadLocalImage.h"

#include "engine/core/Debug.h"

void LoadLocalImage::Start() {
    if (!jpgfile) return;
    jgpTexture = std::make_shared<engine::Texture2D>(2, 2);
    if (!jgpTexture->LoadImage(jpgfile->bytes())) {
        engine::Debug::LogError("LoadLocalImage: the image of " + jpgfile->name() + " cannot be decoded");
        return;
    }
    if (jpgImage) jpgImage->set_image(jgpTexture);
}

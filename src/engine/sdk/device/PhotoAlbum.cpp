/*
 * Supplies a photo album that answers each pick with no path through the main-thread queue, and
 * loads an image file as a size-limited texture.
 */
#include "engine/sdk/device/PhotoAlbum.h"

#include "engine/io/File.h"
#include "engine/sdk/core/MainThread.h"

namespace engine::sdk {

namespace {

// A device without a photo album.
class NoPhotoAlbum : public PhotoAlbum {
public:
    void PickImage(const std::string&, const std::string&, Picked picked) override {
        MainThread::Post([picked = std::move(picked)] {
            if (picked) picked(std::nullopt);
        });
    }
};

}  // namespace

Texture2DPtr PhotoAlbum::LoadImageAtPath(const std::string& path, int maxSize) {
    auto bytes = File::ReadAllBytes(path);
    // A failed read and a failed decode both end in null.
    if (!bytes) return nullptr;
    auto texture = Texture2D::FromImage(*bytes);
    if (!texture) return nullptr;
    // Scaling comes first, while the texture is still readable.
    texture->ScaleDownToFit(maxSize);
    texture->MakeNoLongerReadable();
    return texture;
}

std::shared_ptr<PhotoAlbum> PhotoAlbum::MakeDefault() {
    return std::make_shared<NoPhotoAlbum>();
}

}  // namespace engine::sdk

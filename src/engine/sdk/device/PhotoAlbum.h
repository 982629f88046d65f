#pragma once
// Port of the device's photo-album picker (the gallery plugin): it opens the
// album for one image and answers once, on the main thread, with the picked
// file's path or with none. The device default has no album: it answers none on
// the next frame. RecordingPhotoAlbum keeps the requests for tests to answer.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/sdk/core/SdkSlot.h"

namespace engine::sdk {

class PhotoAlbum : public SdkPort<PhotoAlbum> {
public:
    using Picked = std::function<void(std::optional<std::string> path)>;

    virtual ~PhotoAlbum() = default;
    // One image whose type fits mimeFilter ("image/*"), under the title.
    virtual void PickImage(const std::string& mimeFilter, const std::string& title, Picked picked) = 0;

    // The picked file (PNG or JPEG) as a non-readable texture whose longer side is at most maxSize
    // (scaled down when larger; maxSize <= 0 keeps the size); null when it cannot be read.
    static Texture2DPtr LoadImageAtPath(const std::string& path, int maxSize);

    static std::shared_ptr<PhotoAlbum> MakeDefault();
};

}  // namespace engine::sdk

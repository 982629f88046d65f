#pragma once
// A download handler that decodes the received body (PNG or JPEG) into a texture once the request has
// ended. A non-readable texture keeps its pixels on the graphics side only.

#include "engine/graphics/Texture2D.h"
#include "engine/web/DownloadHandler.h"

namespace engine {

class DownloadHandlerTexture : public DownloadHandler {
public:
    explicit DownloadHandlerTexture(bool readable = true) : readable_(readable) {}

    // The decoded texture; null until the request is done or when the body was not an image.
    const Texture2DPtr& texture() const { return texture_; }

protected:
    bool ProcessBody() override;

private:
    bool readable_;
    Texture2DPtr texture_;
};

}  // namespace engine

#include "engine/web/DownloadHandlerTexture.h"

namespace engine {

bool DownloadHandlerTexture::ProcessBody() {
    texture_ = Texture2D::FromImage(data());
    if (!texture_) {
        SetError("Failed to decode the image (PNG or JPEG expected)");
        return false;
    }
    if (!readable_) texture_->MakeNoLongerReadable();
    return true;
}

}  // namespace engine

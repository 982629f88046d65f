#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
RenderTexturePtr& Active() {
    static RenderTexturePtr active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depth_(depth),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void RenderTexture::Clear(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

RenderTexturePtr RenderTexture::active() {
    return Active();
}
void RenderTexture::set_active(RenderTexturePtr target) {
    Active() = std::move(target);
}

}  // namespace engine

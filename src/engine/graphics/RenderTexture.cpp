/*
 * An in-memory colour buffer that stands in for a render target, plus two pieces of process-wide
 * state: the active target and a count of outstanding temporaries. Clear and Draw overwrite the
 * whole buffer, and GetPixel reads it back. The active target is a shared pointer, so a target
 * stays alive while it is active even if its creator lets go of it.
 */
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

// width_ and height_ are raised to at least 1 before pixels_ is sized from them, so the buffer is
// never empty and the clamps in GetPixel have a valid range.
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

// An empty source leaves the target as it was. Scaling down with integer division keeps each index
// below the source size: a source 2 wide over a target 5 wide gives columns 0, 0, 0, 1, 1.
void RenderTexture::Draw(const Texture2D& source) {
    const auto& src = source.gpuPixels();
    if (src.empty()) return;
    const long long sw = source.width(), sh = source.height();
    for (int y = 0; y < height_; ++y) {
        const long long sy = y * sh / height_;
        for (int x = 0; x < width_; ++x) {
            const long long sx = x * sw / width_;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)] = src[static_cast<std::size_t>(sy * sw + sx)];
        }
    }
}

namespace {
int& Temporaries() {
    static int count = 0;
    return count;
}
}  // namespace

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depth) {
    ++Temporaries();
    return std::make_shared<RenderTexture>(width, height, depth);
}

// Only the count changes; the pixels are freed when the last shared pointer goes. Null is ignored
// and the count never drops below zero.
void RenderTexture::ReleaseTemporary(const RenderTexturePtr& target) {
    if (target && Temporaries() > 0) --Temporaries();
}

int RenderTexture::temporaryCount() {
    return Temporaries();
}

RenderTexturePtr RenderTexture::active() {
    return Active();
}
void RenderTexture::set_active(RenderTexturePtr target) {
    Active() = std::move(target);
}

}  // namespace engine

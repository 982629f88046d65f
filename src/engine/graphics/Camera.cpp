#include "engine/graphics/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/app/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::uint8_t Channel(float v) {
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

int Camera::pixelWidth() const {
    return targetTexture_ ? targetTexture_->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture_ ? targetTexture_->height() : Screen::height();
}

void Camera::Render() {
    if (targetTexture_)
        targetTexture_->Clear({Channel(backgroundColor.r), Channel(backgroundColor.g),
                               Channel(backgroundColor.b), Channel(backgroundColor.a)});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    // Half extents of the view at the point's distance.
    const float halfHeight =
        orthographic ? orthographicSize
                     : screen.z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = h > 0.0f ? halfHeight * w / h : 0.0f;
    const float x = w > 0.0f ? (screen.x / w * 2.0f - 1.0f) * halfWidth : 0.0f;
    const float y = h > 0.0f ? (screen.y / h * 2.0f - 1.0f) * halfHeight : 0.0f;
    return transform()->TransformPoint(Vector3(x, y, screen.z));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = transform()->InverseTransformPoint(world);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const float halfHeight =
        orthographic ? orthographicSize
                     : local.z * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = h > 0.0f ? halfHeight * w / h : 0.0f;
    const float sx = halfWidth != 0.0f ? (local.x / halfWidth + 1.0f) * 0.5f * w : 0.0f;
    const float sy = halfHeight != 0.0f ? (local.y / halfHeight + 1.0f) * 0.5f * h : 0.0f;
    return Vector3(sx, sy, local.z);
}

}  // namespace engine

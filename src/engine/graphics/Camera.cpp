/*
 * Converts points between screen pixels and world space by way of the view's half extents at a
 * given depth. HalfExtents derives these from the projection and the target's pixel size, and both
 * directions use it, so they agree on scale.
 */
#include "engine/graphics/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/app/Screen.h"
#include "engine/graphics/GL.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Clamps before scaling, since a larger value would not fit the byte; 0.5 gives 127.5, which
// rounds to 128.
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
    GL::RenderObjects();
}

// Height comes first and width follows from the aspect ratio: size 5 on an 800x400 target gives 10
// and 5.
Vector2 Camera::HalfExtents(float distance) const {
    const float h = static_cast<float>(pixelHeight());
    const float halfHeight =
        orthographic ? orthographicSize
                     : distance * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return {h > 0.0f ? halfHeight * static_cast<float>(pixelWidth()) / h : 0.0f, halfHeight};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const Vector2 half = HalfExtents(screen.z);
    // Pixels are mapped to -1..1 first: x = 600 of 800 gives 0.5, which at half width 10 is 5
    // units right of centre.
    const float x = w > 0.0f ? (screen.x / w * 2.0f - 1.0f) * half.x : 0.0f;
    const float y = h > 0.0f ? (screen.y / h * 2.0f - 1.0f) * half.y : 0.0f;
    return transform()->TransformPoint(Vector3(x, y, screen.z));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    if (orthographic) {
        const Vector3 origin = ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
        return Ray(origin, transform()->TransformDirection(Vector3(0.0f, 0.0f, 1.0f)));
    }
    const Vector3 origin = transform()->position();
    // Depth 1 is needed because the perspective extents shrink to zero at depth 0, which would
    // leave the ray no direction.
    return Ray(origin, ScreenToWorldPoint(Vector3(screen.x, screen.y, 1.0f)) - origin);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = transform()->InverseTransformPoint(world);
    // A perspective point level with the camera has zero extents and gets 0 for x and y; z still
    // carries its depth.
    const Vector2 half = HalfExtents(local.z);
    const float sx =
        half.x != 0.0f ? (local.x / half.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()) : 0.0f;
    const float sy =
        half.y != 0.0f ? (local.y / half.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()) : 0.0f;
    return Vector3(sx, sy, local.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return Vector3(w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z);
}

}  // namespace engine

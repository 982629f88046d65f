#pragma once
// A camera as data: where it looks from, its projection and its render target.
// Rendering draws nothing; it clears the target to the background colour.
// Screen points are in pixels from the lower-left corner of the camera's target
// (or of the screen when it has none).

#include "engine/graphics/RenderTexture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
public:
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool orthographic = true;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;

    const RenderTexturePtr& targetTexture() const { return targetTexture_; }
    void set_targetTexture(RenderTexturePtr target) { targetTexture_ = std::move(target); }

    int pixelWidth() const;
    int pixelHeight() const;

    // Renders into the target texture (nothing to draw: a clear).
    // Clears the target, then runs the render hooks of the scene objects (GL).
    void Render();

    // Screen (x, y in pixels, z = distance in front of the camera) to world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the camera through the screen point: from the point on the
    // camera's plane along its forward axis (orthographic), or from the
    // camera's position through the point (perspective).
    Ray ScreenPointToRay(Vector3 screen) const;
    // The screen point divided by the pixel size: (0, 0) bottom left, (1, 1) top right.
    Vector3 WorldToViewportPoint(Vector3 world) const;

private:
    // Half the view's width and height in world units at that distance.
    Vector2 HalfExtents(float distance) const;

    RenderTexturePtr targetTexture_;
};

}  // namespace engine

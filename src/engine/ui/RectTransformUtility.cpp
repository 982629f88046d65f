/*
 * Turns a screen point into a world point, through the camera if there is one, and then into the
 * rectangle's local space, where z is dropped.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Cleared first, so the caller gets a zero point and no stale value when rect is null.
    localPoint = Vector2();
    if (rect == nullptr) return false;
    Vector3 world(screenPoint.x, screenPoint.y, 0.0f);
    if (camera != nullptr) {
        // The distance from the camera to the rectangle's plane along its view.
        const float distance = camera->transform()->InverseTransformPoint(rect->position()).z;
        world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, distance));
    }
    // With no camera, a point at (500, 300) and an unrotated, unscaled rectangle at (400, 300)
    // give the local point (100, 0).
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

}  // namespace engine

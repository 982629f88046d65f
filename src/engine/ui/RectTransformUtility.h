#pragma once
// Conversions between screen points and UI rectangles.

#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point (pixels) as a point in the rectangle's local plane, seen
    // through `camera` (null: a canvas drawn straight onto the screen, whose
    // world units are screen pixels). False when rect is null.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
};

}  // namespace engine

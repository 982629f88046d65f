#pragma once
// A component that narrows where its object (and the objects below it) take
// pointer hits: the raycast consults every filter on the hit graphic's object
// and its parents up to the canvas, and a graphic is hit only where all of
// them say the point is valid.

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine

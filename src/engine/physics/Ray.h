#pragma once
// A ray (origin and unit direction) and what a ray cast hits. Plain value types.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine

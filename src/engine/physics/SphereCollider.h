#pragma once
// A 3D sphere shape (data only).

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

}  // namespace engine

#pragma once
// A 2D circle shape (data only).

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
};

}  // namespace engine

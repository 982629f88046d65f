#pragma once
// A 2D box shape (data only).

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};
};

}  // namespace engine

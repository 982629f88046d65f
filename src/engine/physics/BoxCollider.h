#pragma once
// A 3D box shape (data only).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine

#pragma once
// A 3D collision shape's presence on an object, as data: contacts are injected
// (Physics), not computed. A trigger reports overlaps instead of collisions.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center;
};

}  // namespace engine

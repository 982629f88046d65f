#pragma once
// A 2D collision shape's presence on an object, as data: contacts are injected
// (Physics2D), not computed. A trigger reports overlaps instead of collisions.

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vector2 offset;
    // Null: the physics defaults.
    PhysicsMaterial2DPtr sharedMaterial;
    // The body on this object or the nearest parent; null when none.
    Rigidbody2D* attachedRigidbody() const;
};

}  // namespace engine

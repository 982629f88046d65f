#pragma once
// 3D contacts, injected like the 2D ones (Physics2D) and delivered to both
// sides in the next fixed step. Ray casts test the active box and sphere
// colliders of the active scene by their world bounds (boxes axis-aligned,
// the object's rotation ignored; spheres scaled by the largest axis).

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Ray.h"

namespace engine {

class Physics {
public:
    static void InjectTrigger(ContactPhase phase, Collider* a, Collider* b);
    static void InjectCollision(ContactPhase phase, Collider* a, Collider* b,
                                Vector3 relativeVelocity = Vector3(), Vector3 point = Vector3());
    // The nearest collider the ray meets within maxDistance; false when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
    static void DeliverContacts();
    static void ClearPending();
};

}  // namespace engine

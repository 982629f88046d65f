#pragma once
// 3D contacts, injected like the 2D ones (Physics2D) and delivered to both
// sides in the next fixed step.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Contacts.h"

namespace engine {

class Physics {
public:
    static void InjectTrigger(ContactPhase phase, Collider* a, Collider* b);
    static void InjectCollision(ContactPhase phase, Collider* a, Collider* b,
                                Vector3 relativeVelocity = Vector3(), Vector3 point = Vector3());
    static void DeliverContacts();
    static void ClearPending();

private:
    struct Pending {
        ContactPhase phase;
        bool trigger;
        Ref<Collider> a, b;
        Vector3 relativeVelocity, point;
    };
    static std::vector<Pending>& Queue();
};

}  // namespace engine

#pragma once
// 2D contacts as the physics step reports them. Nothing detects overlaps here:
// code and tests inject contacts between two colliders, and the next fixed
// step (after every FixedUpdate) delivers each to both sides, in the order
// injected: trigger notices with the other collider, collision notices with a
// Collision2D naming the other side. A side whose object is gone or inactive
// hears nothing. The same step moves the rigid bodies (Rigidbody2D).

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Contacts.h"

namespace engine {

class Physics2D {
public:
    static Vector2 gravity;

    static void InjectTrigger(ContactPhase phase, Collider2D* a, Collider2D* b);
    static void InjectCollision(ContactPhase phase, Collider2D* a, Collider2D* b,
                                Vector2 relativeVelocity = Vector2(), Vector2 point = Vector2());
    // Delivers what was injected (the loop calls this in each fixed step).
    static void DeliverContacts();
    // Moves the active bodies by one fixed step.
    static void StepBodies(float dt);
    static void ClearPending();
};

}  // namespace engine

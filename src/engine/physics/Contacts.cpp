/*
 * Resolves the other side's object through the collider reference at call time, giving null once
 * that collider no longer resolves.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

}  // namespace engine

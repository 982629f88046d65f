/*
 * Finds a collider's body by walking from its own transform up through the parents, stopping at
 * the first match.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t != nullptr; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

}  // namespace engine

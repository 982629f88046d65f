/*
 * Copies the chosen world coordinates in the late update, after the target's own Update has moved
 * it; without a target nothing changes.
 */
#include "ui/helpers/AnchorPosition.h"

#include "engine/scene/GameObject.h"

void AnchorPosition::LateUpdate() {
    engine::Transform* target = targetTrans.Get();
    if (target == nullptr) return;
    engine::Vector3 p = transform()->position();
    const engine::Vector3 t = target->position();
    if (anchorX) p.x = t.x;
    if (anchorY) p.y = t.y;
    transform()->set_position(p);
}

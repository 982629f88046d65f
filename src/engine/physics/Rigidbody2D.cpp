/*
 * Keeps a process-wide list of enabled bodies and advances one body per Step call. Enabling
 * appends a raw pointer and disabling removes it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
std::vector<Rigidbody2D*>& Bodies() {
    static std::vector<Rigidbody2D*> bodies;
    return bodies;
}
}  // namespace

const std::vector<Rigidbody2D*>& Rigidbody2D::Active() {
    return Bodies();
}

void Rigidbody2D::OnEnable() {
    Bodies().push_back(this);
}

void Rigidbody2D::OnDisable() {
    auto& b = Bodies();
    b.erase(std::remove(b.begin(), b.end(), this), b.end());
}

void Rigidbody2D::Step(float dt, Vector2 gravity) {
    if (!simulated || bodyType == RigidbodyType2D::Static) return;
    // Velocity changes before position, so this step's gravity already counts: from rest with
    // gravity -9.81, scale 1 and dt 0.02, velocity.y becomes -0.1962 and y falls by 0.003924.
    if (bodyType == RigidbodyType2D::Dynamic) velocity += gravity * gravityScale * dt;
    // Tested after gravity, so a frozen axis also loses what it has just gained.
    if (constraints & RigidbodyConstraints2D::FreezePositionX) velocity.x = 0.0f;
    if (constraints & RigidbodyConstraints2D::FreezePositionY) velocity.y = 0.0f;
    if (constraints & RigidbodyConstraints2D::FreezeRotation) angularVelocity = 0.0f;
    Vector3 p = transform()->position();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    transform()->set_position(p);
    if (angularVelocity != 0.0f) {
        Vector3 e = transform()->eulerAngles();
        e.z += angularVelocity * dt;
        transform()->set_eulerAngles(e);
    }
}

}  // namespace engine

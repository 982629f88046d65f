#pragma once
// A 2D body, as data with a simple motion step: each fixed step a dynamic,
// simulated body gains gravity times its gravity scale and moves its object
// by its velocity (and turns by its angular velocity), except along frozen
// axes. Kinematic bodies move by their velocity without gravity; static ones
// do not move.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation
};

class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    Vector2 velocity;
    float angularVelocity = 0.0f;  // degrees per second
    int constraints = RigidbodyConstraints2D::None;
    bool simulated = true;

    void AddForce(Vector2 force) { velocity += force / (mass > 0.0f ? mass : 1.0f); }
    // One fixed step of dt seconds.
    void Step(float dt, Vector2 gravity);
    // Every active and enabled body, in the order enabled.
    static const std::vector<Rigidbody2D*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

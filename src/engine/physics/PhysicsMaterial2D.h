#pragma once
// How a 2D collider meets others: its friction and bounciness. Shared by the
// colliders that use it; the motion step here does not read them (no contact
// solver), but scripts and templates set and read them.

#include <memory>
#include <string>

namespace engine {

class PhysicsMaterial2D {
public:
    PhysicsMaterial2D() = default;
    explicit PhysicsMaterial2D(std::string n) : name(std::move(n)) {}
    std::string name;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

using PhysicsMaterial2DPtr = std::shared_ptr<PhysicsMaterial2D>;

}  // namespace engine

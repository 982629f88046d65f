#pragma once
// The physics area's component classes by name (colliders and the 2D body).

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine

/*
 * Keeps, for each class name, one function that creates a component and one that tests a component
 * against the class.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/EngineAreas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

// The areas receive this table by reference because Instance() must not be called again while its
// static is still being constructed.
ComponentRegistry::ComponentRegistry() {
    Register<Transform>("Transform");
    Register<RectTransform>("RectTransform");
    // The engine's other areas: graphics, UI, animation, physics, audio, effects.
    RegisterEngineAreaComponents(*this);
}

bool ComponentRegistry::Contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = entries_.find(name);
    // The caller owns the result, which has no game object until it is attached.
    return it != entries_.end() ? it->second.create() : nullptr;
}

bool ComponentRegistry::IsInstance(std::string_view name, const Component& c) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.isInstance(c);
}

}  // namespace engine

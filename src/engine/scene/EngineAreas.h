#pragma once
// The engine's own areas beside the scene (graphics, UI, animation, physics, audio, effects)
// register their component classes and serialised template fields through
// these, which the registry's and the field table's constructors call, so the
// scene does not know their classes. Each area's function sits beside its
// classes (engine/<area>/<Area>Components.h); src/engine/EngineAreas.cpp
// calls them in order.

namespace engine {

class ComponentRegistry;
class SerializedFields;

void RegisterEngineAreaComponents(ComponentRegistry& registry);
void RegisterEngineAreaFields(SerializedFields& fields);

}  // namespace engine

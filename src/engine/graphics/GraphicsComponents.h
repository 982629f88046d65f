#pragma once
// The graphics area's component classes by name (the camera; its template
// fields are in the UI list, engine/ui/UiFields.h).

namespace engine {

class ComponentRegistry;

void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace engine

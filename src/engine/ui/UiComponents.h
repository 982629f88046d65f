#pragma once
// The UI area's component classes by name, and their serialised template
// fields (the one list in UiFields.h).

#include "engine/ui/UiFields.h"

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine

#pragma once
// The animation area's component classes by name (the skeletal-animation
// graphic); their serialised fields and copies are in AnimFields.h.

#include "engine/anim/AnimFields.h"

namespace engine {

class ComponentRegistry;

void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine

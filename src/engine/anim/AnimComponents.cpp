/*
 * Enters SkeletonGraphic in the component registry under its own class name.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& r) {
    r.Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace engine

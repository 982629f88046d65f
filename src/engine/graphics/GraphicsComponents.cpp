/*
 * Adds Camera to the component registry under its name in one call.
 */
#include "engine/graphics/GraphicsComponents.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterGraphicsComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
}

}  // namespace engine

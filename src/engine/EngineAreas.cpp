/*
 * Calls the registration functions of the engine's areas in turn: one function fills the registry
 * of component classes, the other the table of their serialised fields.
 */
#include "engine/scene/EngineAreas.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/graphics/EffectComponents.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineAreaComponents(ComponentRegistry& registry) {
    RegisterGraphicsComponents(registry);
    RegisterUiComponents(registry);
    RegisterAnimComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAudioComponents(registry);
    RegisterEffectComponents(registry);
}

// Graphics, physics and audio have no call of their own here, though their components are
// registered above.
void RegisterEngineAreaFields(SerializedFields& fields) {
    // The camera's fields are in the UI list, which templates set together.
    RegisterUiFields(fields);
    RegisterAnimFields(fields);
    RegisterEffectFields(fields);
}

}  // namespace engine

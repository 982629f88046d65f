/*
 * Registers the AudioSource class under its name in the ComponentRegistry passed in.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& r) {
    r.Register<AudioSource>("AudioSource");
}

}  // namespace engine

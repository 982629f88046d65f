#pragma once
// A player of one clip for scripts that lets the clip overlap itself: a pool
// of channels on a scene object of its own named "audio_multi_" + the clip's
// name; a play takes the first channel that is not playing, or adds one (no
// loop, the player's mute). Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/audio/AudioSourcePool.h"

namespace Ostrel::Framework {

class AudioMulti {
public:
    // A null clip is refused (std::invalid_argument).
    explicit AudioMulti(engine::AudioClipPtr _clip);
    AudioMulti(const AudioMulti&) = delete;
    AudioMulti& operator=(const AudioMulti&) = delete;

    engine::Ref<engine::GameObject> gameObject;

    void M_mute(bool _mute);
    // Throws engine::MissingReferenceError once the object has gone.
    void M_play();
    void M_dispose();

    const AudioSourcePool& cache_source() const { return p_cache_source; }

private:
    AudioSourcePool p_cache_source;
    engine::AudioClipPtr audio_clip;
    bool mute = false;
};

}  // namespace Ostrel::Framework

#pragma once
// The shared behaviour of the pooled effect components (AudioPlayer_Eft,
// AudioMulti_Player): a play takes the first pooled channel that is not
// playing, or adds one to the component's object (the clip, no loop, the
// player's volume). The pool exists from construction, so a play works before
// the component has woken or started.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "framework/audio/AudioSourcePool.h"

namespace Ostrel::Framework {

class PooledAudioPlayer : public engine::Behaviour {
public:
    engine::AudioClipPtr audio_clip;  // set on the template

    // Applies the volume to every pooled channel and keeps it for new ones.
    void set_volume(float value);
    void Play();
    // Empties the pool and destroys the component's object at once.
    void Dispose();

    const AudioSourcePool& cache_audio_source() const { return p_cache_audio_source; }
    float volume() const { return p_volume; }

protected:
    PooledAudioPlayer() = default;

private:
    AudioSourcePool p_cache_audio_source;
    float p_volume = 1.0f;
};

}  // namespace Ostrel::Framework

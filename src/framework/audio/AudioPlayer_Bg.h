#pragma once
// Background music for templates: one channel, added when the component
// wakes (not playing), with plain and gradual plays and stops. The gradual
// play fades in over 4 seconds to the player's volume; the gradual stop and
// the stop-and-dispose of a playing player fade out over 3 seconds first.
// Settings made before the component wakes are applied to its channel then.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Ostrel::Framework {

class AudioPlayer_Bg : public engine::Behaviour {
public:
    void set_audio_clip(engine::AudioClipPtr value);
    void set_loop(bool value);
    void set_volume(float value);

    // Plays when not playing.
    void Play();
    // When not playing: from volume 0, fading in.
    void PlayGradual();
    void Pause();
    void Stop();
    // When playing: fades out, then stops (and the channel gets the player's
    // volume back, so a later Play is heard).
    void StopGradual();
    // Not playing: destroys the object at once; playing: fades out first.
    void StopAndDispose();
    void Dispose();

    // The channel, none before the component wakes.
    engine::AudioSource* audio_source() const { return p_audio_source.Get(); }

protected:
    void Awake() override;

private:
    bool Playing() const;

    engine::Ref<engine::AudioSource> p_audio_source;
    engine::AudioClipPtr p_clip;
    bool p_loop = false;
    float p_volume = 1.0f;
};

}  // namespace Ostrel::Framework

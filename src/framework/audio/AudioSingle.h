#pragma once
// A player of one clip for scripts, on a scene object of its own named
// "audio_single_" + the clip's name. Its channel is added by the first play;
// every play starts from the beginning and fades in over 3 seconds to the
// player's volume. Looping follows the `loop` setting (M_play's argument is
// not used). Disposing a playing player fades it out over 3 seconds and then
// destroys its object; otherwise the object goes at once. Before the first
// play the player counts as not playing. Main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Ostrel::Framework {

class AudioSingle {
public:
    // A null clip is refused (std::invalid_argument).
    explicit AudioSingle(engine::AudioClipPtr _clip);
    AudioSingle(const AudioSingle&) = delete;
    AudioSingle& operator=(const AudioSingle&) = delete;

    engine::Ref<engine::GameObject> gameObject;

    void set_loop(bool value);
    void set_volume(float value);
    void M_mute(bool _mute);
    // Throws engine::MissingReferenceError once the object has gone.
    void M_play(bool loop);
    void Pause();
    void Stop();
    void M_dispose();

    // The channel, none before the first play.
    engine::AudioSource* audio_source() const { return p_audio_source.Get(); }

private:
    bool Playing() const;

    engine::Ref<engine::AudioSource> p_audio_source;
    engine::AudioClipPtr audio_clip;
    bool mute = false;
    bool p_loop = false;
    float p_volume = 1.0f;
};

}  // namespace Ostrel::Framework

/*
 * Creates its scene object in the constructor but its channel only on demand, keeping loop, volume
 * and mute in the player until then. The setters update both the stored value and a live channel,
 * so the two agree. Pause, Stop and M_dispose all decide by Playing, which is false when there is
 * no channel.
 */
#include "framework/audio/AudioSingle.h"

#include <stdexcept>

#include "framework/audio/AudioFade.h"

namespace Ostrel::Framework {

namespace {
constexpr float kFadeInSeconds = 3.0f;
constexpr float kFadeOutSeconds = 3.0f;
}  // namespace

AudioSingle::AudioSingle(engine::AudioClipPtr _clip) : audio_clip(std::move(_clip)) {
    // Tested before the next line reads the clip's name; _clip itself is already moved from.
    if (!audio_clip) throw std::invalid_argument("AudioSingle: a null clip");
    gameObject = engine::GameObject::Create("audio_single_" + audio_clip->name());
}

bool AudioSingle::Playing() const {
    engine::AudioSource* s = p_audio_source.Get();
    return s != nullptr && s->isPlaying();
}

void AudioSingle::set_loop(bool value) {
    p_loop = value;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_loop(value);
}

void AudioSingle::set_volume(float value) {
    p_volume = value;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_volume(value);
}

void AudioSingle::M_mute(bool _mute) {
    mute = _mute;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_mute(_mute);
}

void AudioSingle::M_play(bool /*loop*/) {
    engine::GameObject& go = *gameObject;
    engine::AudioSource* s = p_audio_source.Get();
    // The reference is empty before the first play and also after the channel alone was destroyed;
    // either way a new one is built from the stored settings.
    if (s == nullptr) {
        s = go.AddComponent<engine::AudioSource>();
        if (s == nullptr) return;
        p_audio_source = s;
        s->set_volume(p_volume);
        s->set_loop(p_loop);
        s->set_clip(audio_clip);
        s->set_mute(mute);
    }
    // Not guarded by Playing, unlike Pause and Stop, so a play during a play restarts the clip and
    // its fade.
    s->Play();
    AudioFade::Run(go, *s, 0.0f, p_volume, kFadeInSeconds, nullptr);
}

void AudioSingle::Pause() {
    if (Playing()) p_audio_source->Pause();
}

void AudioSingle::Stop() {
    if (Playing()) p_audio_source->Stop();
}

void AudioSingle::M_dispose() {
    engine::GameObject* go = gameObject.Get();
    // Makes a second dispose harmless once the object has gone.
    if (go == nullptr) return;
    if (!Playing()) {
        engine::Object::DestroyImmediate(go);
        return;
    }
    engine::AudioSource& s = *p_audio_source;
    // The callback holds this reference instead of the player, so it does not depend on the player
    // outliving the fade.
    engine::Ref<engine::GameObject> target = gameObject;
    AudioFade::Run(*go, s, s.volume(), 0.0f, kFadeOutSeconds,
                   [target] { engine::Object::DestroyImmediate(target.Get()); });
}

}  // namespace Ostrel::Framework

/*
 * Drives a single channel through a weak reference, with the clip, loop and volume also kept in
 * the component. The setters write both places, so Awake can configure the channel from values set
 * earlier, and calls made with no live channel only update the stored values. Gradual changes go
 * through AudioFade, whose completion callback does the stopping or destroying.
 */
#include "framework/audio/AudioPlayer_Bg.h"

#include "engine/scene/GameObject.h"
#include "framework/audio/AudioFade.h"

namespace Ostrel::Framework {

namespace {
constexpr float kFadeInSeconds = 4.0f;
constexpr float kFadeOutSeconds = 3.0f;
}  // namespace

void AudioPlayer_Bg::Awake() {
    engine::AudioSource* s = gameObject()->AddComponent<engine::AudioSource>();
    if (s == nullptr) return;
    // Stored before the settings are applied; if no channel could be added, the reference stays
    // empty and the play and stop methods do nothing.
    p_audio_source = s;
    s->set_clip(p_clip);
    s->set_loop(p_loop);
    s->set_volume(p_volume);
}

bool AudioPlayer_Bg::Playing() const {
    engine::AudioSource* s = p_audio_source.Get();
    return s != nullptr && s->isPlaying();
}

void AudioPlayer_Bg::set_audio_clip(engine::AudioClipPtr value) {
    p_clip = value;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_clip(std::move(value));
}

void AudioPlayer_Bg::set_loop(bool value) {
    p_loop = value;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_loop(value);
}

void AudioPlayer_Bg::set_volume(float value) {
    p_volume = value;
    if (engine::AudioSource* s = p_audio_source.Get()) s->set_volume(value);
}

void AudioPlayer_Bg::Play() {
    engine::AudioSource* s = p_audio_source.Get();
    if (s != nullptr && !s->isPlaying()) s->Play();
}

void AudioPlayer_Bg::PlayGradual() {
    engine::AudioSource* s = p_audio_source.Get();
    if (s == nullptr || s->isPlaying()) return;
    // Silenced before Play so that nothing is heard at full volume ahead of the fade's first step.
    s->set_volume(0.0f);
    s->Play();
    AudioFade::Run(*gameObject(), *s, 0.0f, p_volume, kFadeInSeconds, nullptr);
}

void AudioPlayer_Bg::Pause() {
    if (Playing()) p_audio_source->Pause();
}

void AudioPlayer_Bg::Stop() {
    if (Playing()) p_audio_source->Stop();
}

void AudioPlayer_Bg::StopGradual() {
    if (!Playing()) return;
    engine::AudioSource& s = *p_audio_source;
    engine::Ref<engine::AudioSource> target(&s);
    // Copied so that the callback does not reach back into the component, which may be gone when
    // the fade ends.
    const float volume = p_volume;
    // Starts from the channel's present volume, not p_volume: a stop halfway through a fade-in, at
    // 0.5 of 1.0, falls from 0.5 without a jump up.
    AudioFade::Run(*gameObject(), s, s.volume(), 0.0f, kFadeOutSeconds, [target, volume] {
        engine::AudioSource* alive = target.Get();
        if (alive == nullptr) return;
        alive->Stop();
        alive->set_volume(volume);  // a later Play is heard at the player's volume
    });
}

void AudioPlayer_Bg::StopAndDispose() {
    if (!Playing()) {
        Dispose();
        return;
    }
    engine::AudioSource& s = *p_audio_source;
    // A weak reference, since the object may be destroyed by other means during the three seconds.
    engine::Ref<engine::GameObject> target(gameObject());
    AudioFade::Run(*gameObject(), s, s.volume(), 0.0f, kFadeOutSeconds,
                   [target] { engine::Object::DestroyImmediate(target.Get()); });
}

void AudioPlayer_Bg::Dispose() {
    engine::Object::DestroyImmediate(gameObject());
}

}  // namespace Ostrel::Framework

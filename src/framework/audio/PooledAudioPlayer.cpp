/*
 * Supplies the pool with a factory that configures new channels from the component's current clip
 * and volume. The factory runs only when no pooled channel is idle, so a changed audio_clip
 * affects channels added afterwards.
 */
#include "framework/audio/PooledAudioPlayer.h"

#include "engine/scene/GameObject.h"

namespace Ostrel::Framework {

void PooledAudioPlayer::set_volume(float value) {
    p_cache_audio_source.ForEach([value](engine::AudioSource& s) { s.set_volume(value); });
    p_volume = value;
}

void PooledAudioPlayer::Play() {
    p_cache_audio_source.Play([this]() -> engine::AudioSource* {
        engine::GameObject* go = gameObject();
        // No channel is added to an object that is missing or being torn down.
        if (go == nullptr || destroying()) return nullptr;
        auto* s = go->AddComponent<engine::AudioSource>();
        if (s == nullptr) return nullptr;
        s->set_clip(audio_clip);
        s->set_loop(false);
        s->set_volume(p_volume);
        return s;
    });
}

void PooledAudioPlayer::Dispose() {
    // Done first, as the component belongs to the object destroyed next.
    p_cache_audio_source.Clear();
    engine::Object::DestroyImmediate(gameObject());
}

}  // namespace Ostrel::Framework

/*
 * Keeps one scene object as the carrier of the channels and leaves the choice of channel to the
 * pool. Mute is applied to pooled channels and remembered, so that a channel added later starts in
 * the same state.
 */
#include "framework/audio/AudioMulti.h"

#include <stdexcept>

namespace Ostrel::Framework {

AudioMulti::AudioMulti(engine::AudioClipPtr _clip) : audio_clip(std::move(_clip)) {
    // The check reads the member because _clip has already been moved from.
    if (!audio_clip) throw std::invalid_argument("AudioMulti: a null clip");
    gameObject = engine::GameObject::Create("audio_multi_" + audio_clip->name());
}

void AudioMulti::M_mute(bool _mute) {
    mute = _mute;
    p_cache_source.ForEach([_mute](engine::AudioSource& s) { s.set_mute(_mute); });
}

void AudioMulti::M_play() {
    // Dereferenced before the pool is used, so a destroyed object throws even when no new channel
    // would be needed.
    engine::GameObject& go = *gameObject;
    p_cache_source.Play([&]() -> engine::AudioSource* {
        auto* s = go.AddComponent<engine::AudioSource>();
        if (s == nullptr) return nullptr;
        s->set_clip(audio_clip);
        s->set_loop(false);
        s->set_mute(mute);
        return s;
    });
}

void AudioMulti::M_dispose() {
    engine::Object::DestroyImmediate(gameObject.Get());
}

}  // namespace Ostrel::Framework

/*
 * Holds weak references to channels owned by their scene objects. Both Play and ForEach purge dead
 * references first, which is what lets their loops dereference without a null check.
 */
#include "framework/audio/AudioSourcePool.h"

namespace Ostrel::Framework {

void AudioSourcePool::DropGone() {
    std::erase_if(sources, [](const engine::Ref<engine::AudioSource>& s) { return s.Get() == nullptr; });
}

engine::AudioSource* AudioSourcePool::Play(const std::function<engine::AudioSource*()>& make) {
    DropGone();
    for (const auto& ref : sources) {
        engine::AudioSource* s = ref.Get();
        if (!s->isPlaying()) {
            s->Play();
            return s;
        }
    }
    // Reached only when no pooled channel is idle, so the pool grows to the largest number of
    // overlapping plays.
    engine::AudioSource* added = make ? make() : nullptr;
    if (added == nullptr) return nullptr;
    added->Play();
    sources.emplace_back(added);
    return added;
}

// The visitor must not add to or clear the pool, as that would invalidate the running loop.
void AudioSourcePool::ForEach(const std::function<void(engine::AudioSource&)>& visit) {
    DropGone();
    for (const auto& ref : sources) visit(*ref.Get());
}

}  // namespace Ostrel::Framework

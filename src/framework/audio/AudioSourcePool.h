#pragma once
// A pool of audio channels for a clip that may overlap itself: a play takes
// the first pooled channel that is not playing, or a new one. Channels that
// have been destroyed leave the pool.

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace Ostrel::Framework {

class AudioSourcePool {
public:
    // Plays the first idle channel from its start; when all are busy (or there
    // are none), `make` adds a new channel (or gives null, and nothing plays),
    // which is played and pooled. Returns the channel that plays, or null.
    engine::AudioSource* Play(const std::function<engine::AudioSource*()>& make);
    void ForEach(const std::function<void(engine::AudioSource&)>& visit);
    void Clear() { sources.clear(); }
    std::size_t size() const { return sources.size(); }

    std::vector<engine::Ref<engine::AudioSource>> sources;

private:
    void DropGone();
};

}  // namespace Ostrel::Framework

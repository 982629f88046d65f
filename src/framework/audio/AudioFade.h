#pragma once
// The volume fade of the framework's audio players, carried on the x
// coordinate of the player's object: the position is set to (from, 0, 0), a
// move tween (its default ease) drives x to `to` over `duration` seconds, and
// every tween update copies x into the channel's volume; at the end
// `onComplete` runs. This is the one place the players fade.
//
// One fade per object: a new one kills the running one (whose completion then
// never runs). The tween's target is the object's transform, so destroying
// the object ends the fade quietly; a channel that has gone is no longer set.

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Ostrel::Framework {

class AudioFade {
public:
    AudioFade() = delete;

    static engine::TweenPtr Run(engine::GameObject& go, engine::AudioSource& source, float from, float to,
                                float duration, std::function<void()> onComplete);
};

}  // namespace Ostrel::Framework

#pragma once
// The volume fade of the framework's audio players, carried on the x
// coordinate of the player's object: the position is set to (from, 0, 0), x
// is eased to `to` over `duration` seconds of game time (out-quad), stepped
// once a frame, and every step copies x into the source's volume; at the end
// `onComplete` runs. This is the one place the players fade; a tween of x with
// an update and a completion callback does the same.
//
// One fade per object: a new one replaces the running one (whose completion
// then never runs). Destroying the object ends its fade; a source that has
// gone ends the fade without completing it.

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Ostrel::Framework {

class AudioFade : public engine::Behaviour {
public:
    static void Run(engine::GameObject& go, engine::AudioSource& source, float from, float to, float duration,
                    std::function<void()> onComplete);

    bool running() const { return running_; }

protected:
    void Update() override;

private:
    engine::Ref<engine::AudioSource> source_;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    std::function<void()> onComplete_;
    bool running_ = false;
};

}  // namespace Ostrel::Framework

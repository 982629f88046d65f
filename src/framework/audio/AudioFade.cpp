/*
 * Starts a volume fade by resetting the object and channel to the first value and then attaching
 * the callbacks to a fresh move tween.
 */
#include "framework/audio/AudioFade.h"

#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Ostrel::Framework {

engine::TweenPtr AudioFade::Run(engine::GameObject& go, engine::AudioSource& source, float from, float to,
                                float duration, std::function<void()> onComplete) {
    engine::Transform* t = go.transform();
    // Killed before the position is set, or the old tween could move x away again.
    engine::Tweens::Kill(t);
    t->set_position(engine::Vector3(from, 0.0f, 0.0f));
    source.set_volume(from);
    auto tween = engine::Tweens::Move(t, engine::Vector3(to, 0.0f, 0.0f), duration);
    // The callback holds references that it checks on each update, not raw pointers, since either
    // object may be destroyed mid-fade.
    engine::Ref<engine::Transform> carrier(t);
    engine::Ref<engine::AudioSource> channel(&source);
    tween->OnUpdate([carrier, channel] {
        engine::Transform* x = carrier.Get();
        engine::AudioSource* s = channel.Get();
        if (x != nullptr && s != nullptr) s->set_volume(x->position().x);
    });
    // An empty function is not attached, as calling one would throw.
    if (onComplete) tween->OnComplete(std::move(onComplete));
    return tween;
}

}  // namespace Ostrel::Framework

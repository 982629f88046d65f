/*
 * Exposes the two audio players to Lua, each created from a clip and held by shared pointer. Both
 * share the binding of their `gameObject` field, and the single player's write-only settings share
 * a getter that throws.
 */
#include "framework/audio/AudioLua.h"

#include <memory>
#include <stdexcept>

#include "brevin/core/binder/Class.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioMulti.h"
#include "framework/audio/AudioSingle.h"

namespace Ostrel::Framework {

namespace {

// Reading a write-only property is a script error.
template <class T, class V>
V WriteOnly(const T&) {
    // Stands in as the getter where a player has only a setter. `V` gives the property its type,
    // though no value is ever returned.
    throw std::logic_error("the property is write-only");
}

template <class P>
void GameObjectField(brevin::Class<P>& c) {
    // The field is a reference wrapper, so the getter unwraps it to a plain pointer and the setter
    // assigns one; a template does this for both players.
    c.Property(
        "gameObject", [](const P& p) { return p.gameObject.Get(); },
        [](P& p, engine::GameObject* go) { p.gameObject = go; });
}

}  // namespace

void RegisterAudioLua(brevin::State& state) {
    brevin::Class<AudioSingle> single(state, "Ostrel.Framework", "AudioSingle");
    // `loop` and `volume` can be assigned from a script, but reading either one raises the error
    // from `WriteOnly`.
    single
        .Ctor([](std::shared_ptr<engine::AudioClip> clip) {
            return std::make_shared<AudioSingle>(std::move(clip));
        })
        .Method("M_mute", &AudioSingle::M_mute)
        .Method("M_play", &AudioSingle::M_play)
        .Method("Pause", &AudioSingle::Pause)
        .Method("Stop", &AudioSingle::Stop)
        .Method("M_dispose", &AudioSingle::M_dispose)
        .Property("loop", &WriteOnly<AudioSingle, bool>, &AudioSingle::set_loop)
        .Property("volume", &WriteOnly<AudioSingle, float>, &AudioSingle::set_volume);
    GameObjectField(single);

    brevin::Class<AudioMulti> multi(state, "Ostrel.Framework", "AudioMulti");
    // This player is bound without pause, stop, loop or volume, so scripts can only mute, play and
    // dispose of it.
    multi
        .Ctor([](std::shared_ptr<engine::AudioClip> clip) {
            return std::make_shared<AudioMulti>(std::move(clip));
        })
        .Method("M_mute", &AudioMulti::M_mute)
        .Method("M_play", &AudioMulti::M_play)
        .Method("M_dispose", &AudioMulti::M_dispose);
    GameObjectField(multi);
}

}  // namespace Ostrel::Framework

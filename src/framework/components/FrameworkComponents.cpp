/*
 * Fills two engine singletons: the component registry, which maps class names to types, and the
 * serialized fields, which tell how a template's JSON value is written into a component. Both are
 * keyed by the same class name strings, so a renamed component must change in both places. Classes
 * with no field entry here are registered by name only.
 */
#include "framework/components/FrameworkComponents.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SerializedFields.h"
#include "framework/audio/AudioMulti_Player.h"
#include "framework/audio/AudioPlayer_Bg.h"
#include "framework/audio/AudioPlayer_Eft.h"
#include "framework/components/BaseBrusk.h"
#include "framework/components/FPS.h"
#include "framework/components/GoLife.h"
#include "framework/components/ShowFPS.h"
#include "framework/events/EventUnitBrusk.h"
#include "framework/extend/TimeDelay.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/IEventTrigger.h"

namespace Ostrel::Framework {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<GoLife>("GoLife");
    registry.Register<BaseBrusk>("BaseBrusk");
    registry.Register<FPS>("FPS");
    // The leading colons are there because ShowFPS is declared in the global namespace, unlike its
    // neighbours.
    registry.Register<::ShowFPS>("ShowFPS");
    registry.Register<EventUnitBrusk>("EventUnitBrusk");
    registry.Register<AudioPlayer_Bg>("AudioPlayer_Bg");
    registry.Register<AudioPlayer_Eft>("AudioPlayer_Eft");
    registry.Register<AudioMulti_Player>("AudioMulti_Player");
    registry.Register<IEventTrigger>("IEventTrigger");
    registry.Register<EventTriggerListener>("EventTriggerListener");
    registry.Register<TimeDelay>("TimeDelay");

    // What the framework's components take from a template.
    using C = engine::FieldContext;
    auto& fields = engine::SerializedFields::Instance();
    // Each setter receives the component, the JSON value and a context; the context is unused
    // here, and the static helpers of FieldContext convert the value.
    fields.Field<GoLife>("GoLife", "life", [](GoLife& g, auto& v, auto&) { g.life = C::Float(v); });
    fields.Field<IEventTrigger>("IEventTrigger", "bePassEvent",
                                [](IEventTrigger& t, auto& v, auto&) { t.bePassEvent = C::Bool(v); });
    // A clip is written {"name": ..., "length": seconds}; null for none.
    const auto clip = [](PooledAudioPlayer& p, const nlohmann::json& v, const engine::FieldContext&) {
        // An explicit null clears any clip already set, whereas the check below rejects other
        // malformed values.
        if (v.is_null()) {
            p.audio_clip.reset();
            return;
        }
        // Needed before the lookup below: indexing a const JSON object with a missing key is
        // undefined in nlohmann::json.
        if (!v.is_object() || !v.contains("name")) throw std::invalid_argument("a clip needs a name");
        // The length is optional: {"name": "hit", "length": 1.5} makes a clip of 1.5 seconds, and
        // {"name": "hit"} one of 0.
        p.audio_clip = engine::AudioClip::Create(C::Text(v["name"]),
                                                 v.contains("length") ? C::Float(v["length"]) : 0.0f);
    };
    // One setter serves both classes, since it takes their shared base PooledAudioPlayer, where
    // audio_clip is declared.
    fields.Field<AudioPlayer_Eft>("AudioPlayer_Eft", "audio_clip", clip);
    fields.Field<AudioMulti_Player>("AudioMulti_Player", "audio_clip", clip);
}

}  // namespace Ostrel::Framework

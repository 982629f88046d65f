/*
 * Forwards the engine's frame callbacks to the Lua state through one path that logs a LuaError
 * instead of letting it escape. Each callback first asks whether the beat still runs.
 */
#include "brevin/core/state/LuaBeat.h"

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace brevin {

void LuaBeat::Start() {
    if (!beating()) return;
    for (const char* name : {"UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat"}) {
        if (state_->GetValue(name).AsRef().Type() != LUA_TTABLE) {
            engine::Debug::LogError(std::string("Lua table ") + name + " not exists");
            // Stops further ticks at once, whenever the engine carries out the destruction.
            removed_ = true;
            engine::Object::Destroy(this);
            return;
        }
    }
}

template <class F>
void LuaBeat::Tick(F&& hook) {
    if (!beating()) return;
    try {
        hook(*state_);
    } catch (const LuaError& e) {
        engine::Debug::LogError(e.what());
    }
}

void LuaBeat::Update() {
    Tick([](State& s) { s.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
}

void LuaBeat::LateUpdate() {
    Tick([](State& s) { s.LateUpdate(); });
    // Tested again because the hook may have closed the state; a LuaError in the hook does not
    // skip this step.
    if (beating()) state_->ReleaseDropped();
}

void LuaBeat::FixedUpdate() {
    Tick([](State& s) { s.FixedUpdate(engine::Time::fixedDeltaTime()); });
}

}  // namespace brevin

/*
 * Splits an animation event's key and calls the Lua function it names.
 */
#include "ui/anim/AnimationEvents.h"

#include <string>

#include "brevin/core/state/State.h"
#include "frame/util/Util.h"

void AnimationEvents::Event(std::string_view key) {
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos) return;
    const std::string_view module = key.substr(0, dot);
    std::string_view func = key.substr(dot + 1);
    // Without a second point find gives npos and substr keeps everything; "A.B.C" gives module A
    // and function B.
    func = func.substr(0, func.find('.'));
    brevin::State* state = Util::LuaState();
    if (state == nullptr) return;
    Util::CallMethod(module, func, {brevin::Value::Of(state->L(), anim.Get())});
}

#pragma once
// The six Lua function slots of the tick and contact forwarders, and the calls
// into them. A slot is called only while it holds a live function; the call
// runs on a copy, so a function that empties its own slot (or replaces it)
// during the call is released safely and not called again.

#include "brevin/core/LuaFunction.h"
#include "engine/scene/GameObject.h"

namespace DravikGame {

struct ContactForwarderSlots {
    brevin::LuaFunction updateFunc;
    brevin::LuaFunction lateUpdateFunc;
    brevin::LuaFunction fixedUpdateFunc;
    brevin::LuaFunction collEnterFunc;
    brevin::LuaFunction collStayFunc;
    brevin::LuaFunction collExitFunc;

    template <class A>
    static void Call(const brevin::LuaFunction& slot, const A& arg) {
        if (!slot.IsValid()) return;
        const brevin::LuaFunction f = slot;
        f.Call(arg);
    }
    static void Empty(brevin::LuaFunction& slot) {
        if (slot.IsValid()) slot.Release();
    }
    // The destroy order: enter, exit, stay, frame, late frame, physics step.
    void EmptyAll() {
        Empty(collEnterFunc);
        Empty(collExitFunc);
        Empty(collStayFunc);
        Empty(updateFunc);
        Empty(lateUpdateFunc);
        Empty(fixedUpdateFunc);
    }
};

}  // namespace DravikGame

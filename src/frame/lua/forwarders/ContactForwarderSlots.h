#pragma once
// What the tick and contact forwarders share: six Lua function slots, their
// add and remove operations, and the frame, late-frame and physics-step
// ticks. A slot is called only while it holds a live function; the call runs
// on a copy, so a function that empties or replaces its own slot during the
// call is released safely and not called again.

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace DravikGame {

struct ContactForwarderSlots {
    brevin::LuaFunction updateFunc;
    brevin::LuaFunction lateUpdateFunc;
    brevin::LuaFunction fixedUpdateFunc;
    brevin::LuaFunction collEnterFunc;
    brevin::LuaFunction collStayFunc;
    brevin::LuaFunction collExitFunc;

    // Each replaces the function its slot held.
    void AddUpdateFunc(brevin::LuaFunction f) { updateFunc = std::move(f); }
    void AddLateUpdateFunc(brevin::LuaFunction f) { lateUpdateFunc = std::move(f); }
    void AddFixedUpdateFunc(brevin::LuaFunction f) { fixedUpdateFunc = std::move(f); }
    void AddCollEnterFunc(brevin::LuaFunction f) { collEnterFunc = std::move(f); }
    void AddCollStayFunc(brevin::LuaFunction f) { collStayFunc = std::move(f); }
    void AddCollExitFunc(brevin::LuaFunction f) { collExitFunc = std::move(f); }
    void RemoveUpdateFunc() { Empty(updateFunc); }
    void RemoveLateUpdateFunc() { Empty(lateUpdateFunc); }
    void RemoveFixedUpdateFunc() { Empty(fixedUpdateFunc); }
    void RemoveEnterFunc() { Empty(collEnterFunc); }
    void RemoveStayFunc() { Empty(collStayFunc); }
    void RemoveExitFunc() { Empty(collExitFunc); }
    // The destroy handler (also callable from Lua as OnDestroy): empties the
    // slots in the order enter, exit, stay, frame, late frame, physics step.
    void OnDestroyHandler() {
        Empty(collEnterFunc);
        Empty(collExitFunc);
        Empty(collStayFunc);
        Empty(updateFunc);
        Empty(lateUpdateFunc);
        Empty(fixedUpdateFunc);
    }

    template <class A>
    static void Call(const brevin::LuaFunction& slot, const A& arg) {
        if (!slot.IsValid()) return;
        const brevin::LuaFunction f = slot;
        f.Call(arg);
    }
    static void Empty(brevin::LuaFunction& slot) {
        if (slot.IsValid()) slot.Release();
    }
};

// A forwarder component on the given base: the ticks go to their slots, and
// destruction empties them.
template <class Base>
class ContactForwarder : public Base, public ContactForwarderSlots {
protected:
    void Update() override { Call(updateFunc, engine::Time::deltaTime()); }
    void LateUpdate() override { Call(lateUpdateFunc, engine::Time::deltaTime()); }
    void FixedUpdate() override { Call(fixedUpdateFunc, engine::Time::fixedDeltaTime()); }
    void OnDestroy() override { OnDestroyHandler(); }
};

}  // namespace DravikGame

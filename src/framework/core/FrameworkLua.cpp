/*
 * Binds frame objects, the static frame utility and the Timer class for scripts. Overloaded
 * methods are registered under one Lua name, either by casting to the wanted signature or by
 * wrapping the call in a lambda for each argument list. The timer's error handler needs a wrapper
 * type of its own so that a script function survives the round trip through a native callback
 * field.
 */
#include "framework/core/FrameworkLua.h"

#include <memory>
#include <string>
#include <utility>

#include "brevin/core/state/LuaFunction.h"
#include "framework/frame/FrameUtil.h"
#include "framework/frame/IFrame.h"
#include "framework/routine/Timer.h"

namespace {

using Ostrel::Framework::Action;
using Ostrel::Framework::FrameUtil;
using Ostrel::Framework::IFrame;
using Ostrel::Framework::RepeatFunc;

// Timer.onError as set from a script: kept as the Lua function, so that
// reading the field gives the same function back.
struct LuaErrorAction {
    // Holding the function by value keeps it available for as long as the handler is stored in the
    // timer.
    brevin::LuaFunction fn;
    void operator()(const std::string& message) const { fn.Call(message); }
};

}  // namespace

// M_register takes either a frame object or a repeat function, so each binding casts to pick one
// overload; a plain member address would be ambiguous.
void RegisterFrameworkLua(brevin::State& state) {
    // Frame objects made natively; scripts pass them on to M_register.
    brevin::Class<IFrame>(state, "Ostrel.Framework", "IFrame")
        .Property("FrameName", &IFrame::FrameName)
        .Method("UpdateActive", &IFrame::UpdateActive)
        .Method("UpdateAlive", &IFrame::UpdateAlive)
        .Method("M_update", &IFrame::M_update)
        .Method("FrameID", &IFrame::FrameID);

    // A frame object or a function returning true to be called again; nil is
    // rejected.
    brevin::Class<FrameUtil>(state, "Ostrel.Framework", "FrameUtil")
        .StaticMethod("M_update", &FrameUtil::M_update)
        .StaticMethod("M_register", static_cast<void (*)(std::shared_ptr<IFrame>)>(&FrameUtil::M_register))
        .StaticMethod("M_register", static_cast<void (*)(RepeatFunc)>(&FrameUtil::M_register))
        .StaticMethod("M_nextFrameDo", &FrameUtil::M_nextFrameDo)
        .Method("M_doLogic", &FrameUtil::M_doLogic);

    // AddC takes the native callback type and Add a Lua function. Each has a form with and without
    // param, which the binder sees as separate overloads.
    brevin::Class<Timer>(state, "", "Timer")
        .Ctor<>()
        .Method("FixedUpdate", &Timer::FixedUpdate)
        .Method("AddC",
                [](Timer& t, float duration, int times, Timer::CCallback callback) {
                    // Passes three arguments, leaving the missing param to Timer's own handling.
                    // The callback arrives by value, so it can be moved on.
                    return t.AddC(duration, times, std::move(callback));
                })
        .Method("AddC",
                [](Timer& t, float duration, int times, Timer::CCallback callback, Timer::Params param) {
                    return t.AddC(duration, times, std::move(callback), std::move(param));
                })
        .Method("Add",
                [](Timer& t, float duration, int times, brevin::LuaFunction callback) {
                    return t.Add(duration, times, std::move(callback));
                })
        .Method("Add",
                [](Timer& t, float duration, int times, brevin::LuaFunction callback, Timer::Params param) {
                    return t.Add(duration, times, std::move(callback), std::move(param));
                })
        .Method("Remove", &Timer::Remove)
        .Method("Dispose", &Timer::Dispose)
        .Property(
            "onError",
            [](Timer& t) -> brevin::LuaFunction {
                // target gives a pointer only when the stored callable is exactly a
                // LuaErrorAction, so a handler set from native code is not mistaken for a
                // script's.
                if (const auto* lua = t.onError.target<LuaErrorAction>()) return lua->fn;
                // Covers both no handler and a native one: a script reads an empty function in
                // either case.
                return {};
            },
            [](Timer& t, brevin::LuaFunction fn) {
                // An invalid function clears the handler, so onError tests as unset instead of
                // holding a wrapper with nothing to call.
                if (fn.IsValid())
                    t.onError = LuaErrorAction{std::move(fn)};
                else
                    t.onError = nullptr;
            });
}

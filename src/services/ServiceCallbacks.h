#pragma once
// How the bridges hand results on: a native action or a Lua callback field is
// called only when set (a Lua one only while it is a valid function); an error
// inside is logged with what was being reported and ends only that call, so a
// failing script callback cannot stop the bridge or the SDK's event delivery.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "brevin/core/state/LuaFunction.h"
#include "brevin/core/state/State.h"
#include "engine/core/Guard.h"
#include "frame/util/Util.h"

namespace services {

// "<what> failed" as the context of the one guard, built only when the call threw.
inline auto Failed(std::string_view what) {
    return [what] { return std::string(what) + " failed"; };
}

template <class... P, class... A>
void CallAction(const std::function<void(P...)>& action, std::string_view what, A&&... args) {
    if (!action) return;
    engine::RunGuarded([&] { action(std::forward<A>(args)...); }, Failed(what));
}

template <class... A>
void CallLua(const brevin::LuaFunction& callback, std::string_view what, const A&... args) {
    if (!callback.IsValid()) return;
    engine::RunGuarded([&] { callback.Call(args...); }, Failed(what));
}

// Module + "." + func through Util.CallMethod; a Lua error is logged.
inline void CallModule(std::string_view module, std::string_view func,
                       const std::vector<brevin::Value>& args) {
    engine::RunGuarded([&] { Util::CallMethod(module, func, args); },
                       [&] { return std::string(module) + "." + std::string(func) + " failed"; });
}

// A native value as a Lua value of the app's state (nil without a state).
template <class T>
brevin::Value ToLua(const T& value) {
    brevin::State* state = Util::LuaState();
    if (state == nullptr) return {};
    return brevin::Value::Of(state->L(), value);
}

}  // namespace services

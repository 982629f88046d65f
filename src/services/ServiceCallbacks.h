#pragma once
// How the bridges hand results on: a native action or a Lua callback field is
// called only when set (a Lua one only while it is a valid function); an error
// inside is logged with what was being reported and ends only that call, so a
// failing script callback cannot stop the bridge or the SDK's event delivery.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <vector>

#include "brevin/core/LuaFunction.h"
#include "engine/core/Debug.h"
#include "brevin/core/State.h"
#include "frame/util/Util.h"

namespace services {

inline void ReportCallbackError(std::string_view what, const std::exception& e) {
    engine::Debug::LogException(std::string(what) + " failed: " + e.what());
}

template <class... P, class... A>
void CallAction(const std::function<void(P...)>& action, std::string_view what, A&&... args) {
    if (!action) return;
    try {
        action(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        ReportCallbackError(what, e);
    }
}

template <class... A>
void CallLua(const brevin::LuaFunction& callback, std::string_view what, const A&... args) {
    if (!callback.IsValid()) return;
    try {
        callback.Call(args...);
    } catch (const std::exception& e) {
        ReportCallbackError(what, e);
    }
}

// Module + "." + func through Util.CallMethod; a Lua error is logged.
inline void CallModule(std::string_view module, std::string_view func, const std::vector<brevin::Value>& args) {
    try {
        Util::CallMethod(module, func, args);
    } catch (const std::exception& e) {
        ReportCallbackError(std::string(module) + "." + std::string(func), e);
    }
}

// A native value as a Lua value of the app's state (nil without a state).
template <class T>
brevin::Value ToLua(const T& value) {
    brevin::State* state = Util::LuaState();
    if (state == nullptr) return {};
    return brevin::Value::Of(state->L(), value);
}

}  // namespace services

#pragma once
// How the bridges hand results on: a native action or a Lua callback field is
// called only when set (a Lua one only while it is a valid function); an error
// inside is logged with what was being reported and ends only that call, so a
// failing script callback cannot stop the bridge or the SDK's event delivery.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "brevin/core/LuaFunction.h"
#include "engine/core/Debug.h"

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

}  // namespace services

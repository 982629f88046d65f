#pragma once
// A callback field that scripts and native code both set: a native callable,
// or a Lua function kept as it was given so that scripts read back what they
// stored. Empty until set; calling an empty one does nothing.

#include <functional>
#include <utility>

#include "brevin/core/state/LuaFunction.h"

namespace DravikGame {

template <class... A>
class ScriptAction {
public:
    ScriptAction() = default;
    ScriptAction(std::function<void(A...)> native)
        : native_(std::move(native)) {}  // NOLINT: a callable is an action

    ScriptAction& operator=(std::function<void(A...)> native) {
        native_ = std::move(native);
        lua_ = brevin::LuaFunction();
        return *this;
    }
    void SetLua(brevin::LuaFunction f) {
        native_ = nullptr;
        lua_ = std::move(f);
    }
    const brevin::LuaFunction& lua() const { return lua_; }

    explicit operator bool() const { return static_cast<bool>(native_) || lua_.IsValid(); }
    void Reset() {
        native_ = nullptr;
        lua_ = brevin::LuaFunction();
    }
    void operator()(const A&... args) const {
        if (native_)
            native_(args...);
        else if (lua_.IsValid())
            lua_.Call(args...);
    }

private:
    std::function<void(A...)> native_;
    brevin::LuaFunction lua_;
};

}  // namespace DravikGame

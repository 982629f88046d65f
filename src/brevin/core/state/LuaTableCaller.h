#pragma once
// A Lua table kept by native code whose functions native code calls by name:
// table[name](table, args...) when the table has a function under that name
// (looked up on every call, so the table may gain or lose it; no function, no
// call). Each call is one protected call with the traceback handler (the
// look-up runs inside it, so an erroring __index is a Lua error too), under
// the native call-depth limit (CallDepth); a Lua error comes back as a
// LuaError. The tick is a cached Lua closure of the same look-up for one name,
// so a frame costs one protected call. Main thread; a released table or a
// closed state calls nothing.

#include <type_traits>

#include "brevin/core/binder/Stack.h"
#include "brevin/core/state/CallDepth.h"
#include "brevin/core/state/LuaFunction.h"
#include "brevin/core/state/LuaRef.h"

namespace brevin {

class LuaTableCaller {
public:
    LuaTableCaller() = default;
    // table must reference a table (std::invalid_argument otherwise);
    // tickName is the function Tick() calls ("Update").
    LuaTableCaller(LuaRef table, const char* tickName);

    bool IsValid() const { return table_.IsValid(); }
    const LuaRef& table() const { return table_; }
    void Release();

    // table[name](table, args...); false when there was nothing to call.
    template <class... A>
    bool Call(const char* name, const A&... args) const {
        lua_State* L = table_.MainState();
        if (L == nullptr) return false;
        const CallDepth depth;
        const int base = lua_gettop(L);
        detail::StackGuard guard{L, base};
        PushCall(L, name, static_cast<int>(sizeof...(A)));
        (Stack<std::decay_t<A>>::Push(L, args), ...);
        if (lua_pcall(L, 2 + static_cast<int>(sizeof...(A)), 1, base + 1) != 0)
            throw detail::PopError(L, base);
        return lua_toboolean(L, -1) != 0;
    }

    // table[tickName](table) when present.
    void Tick() const {
        if (tick_.IsValid()) tick_.Call();
    }

private:
    // Pushes the handler, the by-name caller, the table and the name.
    void PushCall(lua_State* L, const char* name, int nargs) const;

    LuaRef table_;
    LuaFunction tick_;
    int handlerRef_ = LUA_NOREF;
    LuaFunction call_;  // the state's by-name caller
};

}  // namespace brevin

/*
 * Holds Lua values for native code by registry slot: a shared cell keeps the state core and the
 * slot number, and later reads fetch the value by that number. Nil, an absent argument or a state
 * without a core gives an empty reference, which pushes as nil.
 */
#include "brevin/core/state/LuaRef.h"

namespace brevin {

LuaRef LuaRef::FromStack(lua_State* L, int idx) {
    LuaRef r;
    if (lua_isnoneornil(L, idx)) return r;
    StateCorePtr core = detail::CoreOf(L);
    if (!core) return r;
    lua_pushvalue(L, idx);
    int ref = core->Ref(L);
    r.cell_ = std::make_shared<Cell>(std::move(core), ref);
    return r;
}

void LuaRef::Push(lua_State* L) const {
    if (IsValid())
        lua_rawgeti(L, LUA_REGISTRYINDEX, cell_->ref);
    else
        lua_pushnil(L);
}

int LuaRef::Type() const {
    lua_State* L = MainState();
    if (L == nullptr || !IsValid()) return LUA_TNONE;
    lua_rawgeti(L, LUA_REGISTRYINDEX, cell_->ref);
    int t = lua_type(L, -1);
    lua_pop(L, 1);
    return t;
}

bool LuaRef::RawEquals(const LuaRef& other) const {
    // Copies share a cell, and two empty references both have none, so both cases are equal
    // without touching Lua.
    if (cell_ == other.cell_) return true;
    lua_State* L = MainState();
    if (L == nullptr || !IsValid() || !other.IsValid()) return false;
    Push(L);
    other.Push(L);
    bool eq = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return eq;
}

}  // namespace brevin

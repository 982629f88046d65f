/*
 * Readies a Lua table for calls from native code. The constructor takes two small Lua helpers from
 * the registry, compiling them on first use in a state, and keeps the by-name caller and a tick
 * closure bound to the table and one name. PushCall then lays out the stack for each Call, which
 * adds the arguments and counts on that exact order.
 */
#include "brevin/core/state/LuaTableCaller.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace brevin {

namespace {
// The state's two helpers, made once and kept in its registry: the by-name
// caller, and the maker of a tick for one name.
constexpr char kHelpersKey[] = "brevin.LuaTableCaller";
// Call reads the true or false that call returns. tick looks the name up on each run, so a
// replaced function takes effect at the next tick.
constexpr char kHelpers[] =
    "local function call(t, name, ...)\n"
    "  local f = t[name]\n"
    "  if type(f) ~= 'function' then return false end\n"
    "  f(t, ...)\n"
    "  return true\n"
    "end\n"
    "local function tick(t, name)\n"
    "  return function() local f = t[name] if f then f(t) end end\n"
    "end\n"
    "return { call = call, tick = tick }";
}  // namespace

LuaTableCaller::LuaTableCaller(LuaRef table, const char* tickName) : table_(std::move(table)) {
    lua_State* L = table_.MainState();
    if (L == nullptr || table_.Type() != LUA_TTABLE)
        throw std::invalid_argument("LuaTableCaller: the value is not a table of an open state");
    StateCorePtr core = detail::CoreOf(L);
    handlerRef_ = core ? core->handlerRef() : LUA_NOREF;
    const int base = lua_gettop(L);
    detail::StackGuard guard{L, base};
    lua_rawgeti(L, LUA_REGISTRYINDEX, handlerRef_);  // base + 1
    lua_getfield(L, LUA_REGISTRYINDEX, kHelpersKey);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        if (luaL_loadbuffer(L, kHelpers, sizeof(kHelpers) - 1, "=LuaTableCaller") != 0 ||
            lua_pcall(L, 0, 1, base + 1) != 0)
            throw detail::PopError(L, base);
        // The copy goes into the registry and the original stays at base + 2, the same slot it has
        // when it was found there.
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, kHelpersKey);
    }
    const int helpers = lua_gettop(L);
    lua_getfield(L, helpers, "call");
    call_ = LuaFunction::FromStack(L, -1);
    lua_pop(L, 1);
    lua_getfield(L, helpers, "tick");
    table_.Push(L);
    lua_pushstring(L, tickName);
    if (lua_pcall(L, 2, 1, base + 1) != 0) throw detail::PopError(L, base);
    tick_ = LuaFunction::FromStack(L, -1);
}

void LuaTableCaller::Release() {
    tick_.Release();
    call_.Release();
    table_.Release();
}

void LuaTableCaller::PushCall(lua_State* L, const char* name, int nargs) const {
    // Room for the handler, caller, table and name, the arguments and one spare slot: 3 arguments
    // ask for 8.
    if (!lua_checkstack(L, nargs + 5)) throw LuaError("Lua stack overflow");
    lua_rawgeti(L, LUA_REGISTRYINDEX, handlerRef_);
    call_.Push(L);
    table_.Push(L);
    lua_pushstring(L, name);
}

}  // namespace brevin

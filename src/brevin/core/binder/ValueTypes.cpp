/*
 * Links each value kind to the metatable of its Lua class through the Lua registry. Registration
 * stores the global class tables there; afterwards pushing attaches the stored table and the kind
 * test compares against it. A value pushed before registration gets no metatable.
 */
#include "brevin/core/binder/ValueTypes.h"

namespace brevin {

namespace {
constexpr int kKinds = 5;
// Only the addresses count: each element's address is a distinct registry key. Order must follow
// ValueKind, so Color = 2 pairs &kValueKeys[2] with kClassNames[2].
const char kValueKeys[kKinds] = {0, 0, 0, 0, 0};
const char* const kClassNames[kKinds] = {"Vector2", "Vector3", "Color", "Quaternion", "Vector4"};
}  // namespace

void RegisterValueTypes(lua_State* L) {
    for (int i = 0; i < kKinds; ++i) {
        lua_pushlightuserdata(L, const_cast<char*>(&kValueKeys[i]));
        lua_getglobal(L, kClassNames[i]);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
}

namespace detail {

void PushValue(lua_State* L, ValueKind kind, const char* const* fields, const double* values, int n) {
    lua_createtable(L, 0, n);
    for (int i = 0; i < n; ++i) {
        lua_pushnumber(L, values[i]);
        lua_setfield(L, -2, fields[i]);
    }
    lua_pushlightuserdata(L, const_cast<char*>(&kValueKeys[static_cast<int>(kind)]));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1))
        lua_setmetatable(L, -2);
    else
        lua_pop(L, 1);
}

void GetValue(lua_State* L, int idx, const char* expected, const char* const* fields, double* values, int n) {
    if (!lua_istable(L, idx)) throw ArgError::TypeMismatch(L, idx, expected);
    // Pushing a field name would shift a relative index, so it is made absolute first: with 5
    // values on the stack, -1 becomes 5 - 1 + 1 = 5.
    int abs = idx > 0 ? idx : lua_gettop(L) + idx + 1;
    for (int i = 0; i < n; ++i) {
        lua_pushstring(L, fields[i]);
        lua_rawget(L, abs);
        values[i] = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0.0;
        lua_pop(L, 1);
    }
}

bool IsValue(lua_State* L, int idx, ValueKind kind) {
    if (!lua_istable(L, idx)) return false;
    if (!lua_getmetatable(L, idx)) return false;
    lua_pushlightuserdata(L, const_cast<char*>(&kValueKeys[static_cast<int>(kind)]));
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

}  // namespace detail
}  // namespace brevin

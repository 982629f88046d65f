#include "brevin/core/binder/Class.h"

namespace brevin {

Enum::Enum(State& state, std::string_view nameSpace, std::string_view name) : state_(state) {
    lua_State* L = state.L();
    path_ = std::string(nameSpace);
    if (!path_.empty()) path_ += ".";
    path_ += name;
    state.PushNamespace(path_);
    tableRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

void Enum::NoteType(const std::type_info& type) {
    state_.registry().AddEnumType(type, path_);
}

Enum::~Enum() {
    luaL_unref(state_.L(), LUA_REGISTRYINDEX, tableRef_);
}

Enum& Enum::Set(const char* name, double value) {
    lua_State* L = state_.L();
    lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef_);
    lua_pushstring(L, name);
    lua_pushnumber(L, value);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    state_.registry().AddEnumValue(path_, name, value);
    return *this;
}

}  // namespace brevin

#pragma once
// Every Lua binding of the app, in the order it is registered into a new state:
// the engine's types first (the system's components derive from them), then
// each folder's areas. The Lua manager calls RegisterLuaBindings when it makes
// the state.

#include <span>

namespace brevin {
class State;
}

struct LuaBindingArea {
    const char* name;
    void (*Register)(brevin::State&);
};

std::span<const LuaBindingArea> LuaBindingAreas();
void RegisterLuaBindings(brevin::State& state);

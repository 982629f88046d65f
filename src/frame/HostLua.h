#pragma once
// Lua bindings of the app frame's host classes: DravikGame.Base,
// DravikGame.Manager, DravikGame.View, LuaManager and AppRoot. The engine's
// types are bound first (Behaviour is their base).

namespace brevin {
class State;
}

void RegisterHostLua(brevin::State& state);

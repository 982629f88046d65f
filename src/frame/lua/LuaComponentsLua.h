#pragma once
// Bindings of the Lua-facing components and bridges: DravikGame.LuaBehaviour,
// DravikGame.CollisionHelper, DravikGame.QuelvoHelper, and the globals
// LuaHelper and ReflectionHelper. Needs the engine (with its UI), the manager
// bases, the app host, the progress objects and the UI toolkit's parts first.

namespace brevin {
class State;
}

void RegisterLuaComponentsLua(brevin::State& state);

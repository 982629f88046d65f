#pragma once
// Lua bindings of the app frame's host classes. The engine's types are bound
// first (Behaviour is their base).

namespace brevin {
class State;
}

// DravikGame.Base, DravikGame.Manager and DravikGame.View: the bases of every
// bound manager and view, so they are bound before any of those.
void RegisterManagerBasesLua(brevin::State& state);

// LuaManager, AppRoot and the loader factory they hand out.
void RegisterHostLua(brevin::State& state);

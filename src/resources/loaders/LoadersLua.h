#pragma once
// Lua bindings of the loader factory (App.LoaderFactory) and its requests.

namespace brevin {
class State;
}

void RegisterLoadersLua(brevin::State& state);

#pragma once
// Lua: ControlShader. Needs the engine's bindings (graphics and effects) first.

namespace brevin {
class State;
}

void RegisterMovieLua(brevin::State& state);

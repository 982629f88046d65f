#pragma once
// Bindings of the engine's UI widgets (graphics, controls and their listener
// lists, the event system), tweens and contact shapes, as Lua globals.
// Needs RegisterEngine and RegisterEngineGraphics first.

namespace brevin {

class State;

void RegisterEngineUi(State& state);

}  // namespace brevin

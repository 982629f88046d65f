#pragma once
// Lua bindings of the panel manager: DravikGame.PanelManager (a DravikGame.Manager) with its
// start-up steps, panels, layers, the update panel and the UI root's parts. Bind the engine's
// classes, the manager bases and the Lua components first.

namespace brevin {
class State;
}

void RegisterPanelsLua(brevin::State& state);

#pragma once
// Lua bindings of the update panel: the global class UpdatePanel (a DravikGame.LuaBehaviour)
// with its progress calls, OnMessage and the linked text, slider and follow switch. Bind the
// engine's UI classes and the Lua components first.

namespace brevin {
class State;
}

void RegisterUpdatePanelLua(brevin::State& state);

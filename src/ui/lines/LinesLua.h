#pragma once
// Lua: Ostrel.Framework.DrawImageLine and SenmorGame.ResetBezierStartEndPoint.
// Needs the engine's bindings (graphics, ui and effects) first.

namespace brevin {
class State;
}

void RegisterLinesLua(brevin::State& state);

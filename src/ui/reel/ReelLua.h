#pragma once
// Lua bindings of the reel widgets: ViewportRoll (its members, callback fields
// and curves) and the enumeration ViewportRollDirection, as globals. The
// rolling-digit text is not bound. Needs the engine's scene, graphics and
// animation bindings first.

namespace brevin {
class State;
}

void RegisterReelLua(brevin::State& state);

#pragma once
// Lua: DragPanel. Its pointer handlers take the pointer's screen position
// (a Vector2) in place of the pointer event, which scripts cannot make.

namespace brevin {
class State;
}

void RegisterHelpersLua(brevin::State& state);

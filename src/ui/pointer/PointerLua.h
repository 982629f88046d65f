#pragma once
// Lua bindings of the pointer behaviours the scripts reach: ButtonDragHandle,
// ButtonEffect and ButtonScale (ButtonLongPress is bound with the UI parts).
// Needs the engine, its UI and animation curves first.

namespace brevin {
class State;
}

void RegisterPointerLua(brevin::State& state);

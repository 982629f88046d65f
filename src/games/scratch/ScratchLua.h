#pragma once
// The scratch card's Lua binding: EraseHandler (global), with its pointer
// handlers, Init, PlayEraseAnim, the three events and isFinish / isInit.
// ScratchCardPanel is not bound.

namespace brevin {
class State;
}

void RegisterScratchLua(brevin::State& state);

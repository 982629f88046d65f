#pragma once
// Lua bindings of the hot update for scripts: the module registry
// (Ostrel.AssetCheck.AssetCheckModule), modules (Ostrel.AssetCheck.ItemModule)
// and the child-game helper (StupidChildGameHelper).

namespace brevin {
class State;
}

void RegisterHotUpdateLua(brevin::State& state);

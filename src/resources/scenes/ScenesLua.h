#pragma once
// Lua bindings of scene loading: Ostrel.Game.GameSceneManager and
// SingleT_Ostrel_Game_GameSceneManager.

#include "brevin/core/state/State.h"

void RegisterScenesLua(brevin::State& state);

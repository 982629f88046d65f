#pragma once
// Lua bindings of the bundle path map: Ostrel.Game.ResAssetPathHelper and
// SingleT_Ostrel_Game_ResAssetPathHelper.

#include "brevin/core/State.h"

void RegisterBundlesLua(brevin::State& state);

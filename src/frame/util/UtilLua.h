#pragma once
// Lua bindings of the app's settings and shared utilities: AppConst,
// DravikGame.ServerSettings, DravikGame.BuildServerSettings,
// DravikGame.AppLovin_abs, Ostrel.Game.E_ResModel, Ostrel.Game.LuaList,
// DictionaryManager and Util; and, through RegisterProgressLua, the progress
// factory and progress objects as opaque values. Needs brevin::RegisterEngine,
// brevin::RegisterEngineGraphics and RegisterManagerBasesLua first.

namespace brevin {
class State;
}

void RegisterUtilLua(brevin::State& state);

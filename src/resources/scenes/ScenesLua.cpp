/*
 * Exposes GameSceneManager to Lua by wrapping script functions as native callbacks. Both load
 * methods convert their three function arguments with ActionOf and PercentOf and pass the rest on,
 * so the loading logic stays in the manager.
 */
#include "resources/scenes/ScenesLua.h"

#include <optional>
#include <string>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "framework/core/FrameworkLua.h"
#include "resources/scenes/GameSceneManager.h"

namespace {
using Ostrel::Game::GameSceneManager;

// An invalid Lua function becomes an empty std::function, which the manager's own tests skip;
// scripts can therefore leave callbacks out.
GameSceneManager::Action ActionOf(const brevin::LuaFunction& f) {
    if (!f.IsValid()) return nullptr;
    // Captured by value because the call may come many frames later, when the argument no longer
    // exists.
    return [f] { f.Call(); };
}
GameSceneManager::Percent PercentOf(const brevin::LuaFunction& f) {
    if (!f.IsValid()) return nullptr;
    return [f](int p) { f.Call(p); };
}
}  // namespace

void RegisterScenesLua(brevin::State& state) {
    brevin::Class<GameSceneManager>(state, "Ostrel.Game", "GameSceneManager")
        .Ctor<>()
        .Method("LoadBuildScene",
                [](GameSceneManager& m, const std::string& name, brevin::LuaFunction preLoad,
                   brevin::LuaFunction loading, brevin::LuaFunction loaded) {
                    m.LoadBuildScene(name, ActionOf(preLoad), PercentOf(loading), ActionOf(loaded));
                })
        .Method("LoadDynamicScene", [](GameSceneManager& m, const std::string& bundle,
                                       brevin::LuaFunction preLoad, brevin::LuaFunction loading,
                                       brevin::LuaFunction loaded,
                                       std::optional<std::vector<std::string>> extra) {
            m.LoadDynamicScene(bundle, ActionOf(preLoad), PercentOf(loading), ActionOf(loaded), extra);
        });
    // Registers the singleton base separately under a flat name.
    RegisterSingleT<GameSceneManager, Ostrel::Framework::SingleT>(state,
                                                                  "SingleT_Ostrel_Game_GameSceneManager");
}

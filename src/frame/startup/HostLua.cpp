#include "frame/startup/HostLua.h"

#include <memory>
#include <string>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/managers/Base.h"
#include "frame/mvc/managers/Manager.h"
#include "frame/mvc/managers/View.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameManager.h"
#include "framework/core/FrameworkLua.h"
#include "framework/routine/Timer.h"
#include "resources/loaders/LoaderFactory.h"
#include "resources/progress/ProgressFactory.h"

void RegisterManagerBasesLua(brevin::State& s) {
    using DravikGame::Base;
    using DravikGame::Manager;
    using DravikGame::View;

    brevin::Class<Base, engine::Behaviour>(s, "DravikGame", "Base");
    brevin::Class<Manager, Base>(s, "DravikGame", "Manager");
    // OnMessage of a plain view does nothing; scripts may call it.
    brevin::Class<View, Base>(s, "DravikGame", "View").Method("OnMessage", [](View&, brevin::VarArgs) {});
}

void RegisterHostLua(brevin::State& s) {
    using DravikGame::Manager;

    // The state itself is opaque to scripts.
    brevin::Class<brevin::State>(s, "", "LuaState");
    brevin::Class<LuaManager, Manager>(s, "", "LuaManager")
        .Method("getLuaState", &LuaManager::getLuaState)
        .Method("InitStart", &LuaManager::InitStart)
        .Method("DoFile", &LuaManager::DoFile)
        .Method("CallFunction", [](LuaManager& m, const std::string& name,
                                   brevin::ParamArray args) { return m.CallFunction(name, args.values); })
        .Method("LuaGC", &LuaManager::LuaGC)
        // From a script the close happens once the script is done (the
        // manager's next frame step).
        .Method("Close", &LuaManager::Close);

    using DravikGame::GameManager;
    brevin::Class<GameManager, Manager>(s, "DravikGame", "GameManager")
        .Method("OnStartGame", &GameManager::OnStartGame)
        .Method("OnCheckStartLoad", &GameManager::OnCheckStartLoad)
        .Method("ClickTipBtnReloadSource", &GameManager::ClickTipBtnReloadSource)
        .Method("OnApplicationPause", &GameManager::OnApplicationPause)
        .Method("OnApplicationFocus", &GameManager::OnApplicationFocus);

    brevin::Class<AppRoot, engine::Behaviour>(s, "", "AppRoot")
        .StaticMethod("GetInstance", &AppRoot::GetInstance)
        // Shared pointers are read and written by value: a data-member property hands out a
        // class-type field itself.
        .Property(
            "progressFactory", [](AppRoot& a) { return a.progressFactory; },
            [](AppRoot& a, std::shared_ptr<App::ProgressFactory> f) { a.progressFactory = std::move(f); })
        .Property(
            "timer", [](AppRoot& a) { return a.timer; },
            [](AppRoot& a, std::shared_ptr<Timer> t) { a.timer = std::move(t); })
        .Property("loader", &AppRoot::loader);
}

#pragma once
// Header-only: it needs the UI toolkit's library, which its tests and those above link.
// A fresh world with the manager object "root", a registered Lua manager whose
// state has the engine, UI, host and Lua-component bindings, and scripts read
// from a temporary folder. Helpers run Lua, read values as text and hand
// native objects to scripts as globals.

#include <gtest/gtest.h>

#include <string>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineAnimationLua.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/FrameComponents.h"
#include "frame/lua/LuaComponentsLua.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/startup/HostConfig.h"
#include "frame/startup/HostLua.h"
#include "frame/util/UtilLua.h"
#include "framework/components/FrameworkComponents.h"
#include "framework/core/FrameworkLua.h"
#include "resources/ResourcesComponents.h"
#include "resources/bundles/BundlesLua.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "ui/UiComponents.h"
#include "ui/UiPartsLua.h"
#include "ui/scroll/ScrollLua.h"

class LuaComponentsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetStartUp();
        // The components of the areas up to the UI toolkit (the tests of the
        // UI toolkit use this fixture too).
        Ostrel::Framework::RegisterFrameworkComponents();
        RegisterFrameComponents();
        RegisterResourcesComponents();
        RegisterUiComponents();
        testsupport::ConfigureHost([this](DravikGame::HostConfig& host) {
            host.scriptFolder = scripts.path();
            host.bindings = [](brevin::State& s) {
                brevin::RegisterEngine(s);
                brevin::RegisterEngineGraphics(s);
                brevin::RegisterEngineUi(s);
                brevin::RegisterEngineAnimation(s);
                RegisterFrameworkLua(s);
                RegisterManagerBasesLua(s);
                RegisterUtilLua(s);
                RegisterHostLua(s);
                RegisterBundlesLua(s);
                RegisterUiPartsLua(s);
                RegisterScrollLua(s);
                RegisterLuaComponentsLua(s);
            };
        });
        root = engine::GameObject::Create("root");
        Facade().AddManager<LuaManager>("LuaManager");
        testsupport::RegisteredLuaManager().InitStart();
        Run("LOG = {}; function Note(s) LOG[#LOG + 1] = tostring(s) end");
    }
    void TearDown() override { testsupport::ResetStartUp(); }

    static DravikGame::AppFacade& Facade() { return DravikGame::SingleT<DravikGame::AppFacade>::Instance(); }
    static brevin::State& State() { return *testsupport::RegisteredLuaManager().getLuaState(); }
    static void Run(const std::string& code) { State().DoString(code); }
    static std::string Eval(const std::string& expr) { return testsupport::LuaText(expr); }
    // The notes scripts made with Note(...), joined by ",", and cleared.
    static std::string TakeLog() {
        const std::string log = Eval("table.concat(LOG, ',')");
        Run("LOG = {}");
        return log;
    }
    template <class T>
    static void SetGlobal(const std::string& name, T* object) {
        lua_State* L = State().L();
        brevin::Value::Of(L, object).Push(L);
        lua_setglobal(L, name.c_str());
    }

    testsupport::AppFolders folders;
    testsupport::TempFolder scripts;
    testsupport::SteppedPlayer player;
    engine::GameObject* root = nullptr;
};

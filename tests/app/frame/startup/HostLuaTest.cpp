#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/HostComponents.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/net/SocketLua.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/GameStart.h"
#include "frame/startup/HostLua.h"
#include "frame/util/UtilLua.h"
#include "framework/core/FrameworkLua.h"
#include "resources/loaders/LoaderFactory.h"
#include "resources/loaders/LoadersLua.h"
#include "support/AppHostTestSupport.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::GameManager;

// The start-up in a fresh world, with the engine, framework and host bindings
// and a script-mode entry module "Main".
class HostLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetStartUp();
        RegisterHostComponents();
        DravikGame::HostConfig host;
        testsupport::UseAppManagers(host);
        host.bindings = [](brevin::State& s) {
            brevin::RegisterEngine(s);
            RegisterFrameworkLua(s);
            RegisterManagerBasesLua(s);
            RegisterLoadersLua(s);
            RegisterHostLua(s);
        };
        host.scriptFolder = scripts.path();
        host.entry = {"Main", true, [this](const std::exception& e) { errors += e.what(); }};
        DravikGame::HostConfig::Install(std::move(host));
    }
    void TearDown() override { testsupport::ResetStartUp(); }
    static LuaManager& Manager() { return testsupport::RegisteredLuaManager(); }
    static std::string Eval(const std::string& expr) { return testsupport::LuaText(expr); }

    testsupport::AppFolders folders;
    testsupport::TempFolder scripts;
    testsupport::SteppedPlayer player;
    std::string errors;
};

TEST_F(HostLuaTest, ScriptsReachTheLuaManagerAndTheAppRoot) {
    scripts.Write("Main.lua", R"lua(
        Main = {}
        Helper = {twice = function(x) return x * 2, "ok" end, count = function(...) return select("#", ...) end}
        function Main.Start()
          local m = GameObject.Find("root"):GetComponent("LuaManager")
          Main.hasState = m:getLuaState() ~= nil
          local r = m:CallFunction("Helper.twice", 21)
          Main.r = r[1] .. " " .. r[2]
          Main.missing = #m:CallFunction("Helper.none")
          Main.counts = m:CallFunction("Helper.count")[1] .. m:CallFunction("Helper.count", 1)[1] ..
            m:CallFunction("Helper.count", 1, "x", true)[1] .. m:CallFunction("Helper.count", {1, 2})[1]
          m:DoFile("Other")
          Main.timer = AppRoot.GetInstance().timer ~= nil
          local app = AppRoot.GetInstance()
          local loader = app.loader
          Main.loader = loader ~= nil and app.loader == loader and SingleT_App_LoaderFactory.Instance == loader
          app.loader = nil
          Main.loaderCleared = app.loader == nil
          app.loader = loader
          Main.sameRoot = AppRoot.GetInstance().gameObject == GameObject.Find("root")
          Main.isManager = m.gameObject ~= nil
        end
    )lua");
    scripts.Write("Other.lua", "OTHER = 'ran'");
    engine::GameObject::Create("root")->AddComponent<DravikGame::GameStart>();
    player.StepFrames(5);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(Eval("Main.hasState"), "true");
    EXPECT_EQ(Eval("Main.r"), "42 ok");
    EXPECT_EQ(Eval("Main.missing"), "0");
    EXPECT_EQ(Eval("Main.counts"), "0132");  // none, one, several trailing values, or one array
    EXPECT_EQ(Eval("OTHER"), "ran");
    EXPECT_EQ(Eval("Main.timer"), "true");
    EXPECT_EQ(Eval("Main.loader"), "true");
    EXPECT_EQ(Eval("Main.loaderCleared"), "true");
    EXPECT_EQ(AppRoot::GetInstance()->loader, &App::LoaderFactory::Instance());
    EXPECT_EQ(Eval("Main.sameRoot"), "true");
    EXPECT_EQ(Eval("Main.isManager"), "true");
}

TEST_F(HostLuaTest, AScriptClosesTheStateOnceItsCallHasReturned) {
    scripts.Write("Main.lua", R"lua(
        Main = {}
        function Main.Start()
          local m = GameObject.Find("root"):GetComponent("LuaManager")
          m:Close()
          Main.stillOpen = m:getLuaState() ~= nil
        end
        function Main.Update() Main.updated = true end
    )lua");
    engine::GameObject::Create("root")->AddComponent<DravikGame::GameStart>();
    player.StepFrames(5);
    EXPECT_EQ(Eval("Main.stillOpen"), "true");
    EXPECT_EQ(Eval("Main.updated"), "nil");
    player.Step();  // the manager closes before the game manager's tick
    EXPECT_EQ(Manager().getLuaState(), nullptr);
    EXPECT_EQ(Manager().beat(), nullptr);
    player.StepFrames(2);
    EXPECT_EQ(errors, "");
}

}  // namespace

namespace {

TEST_F(HostLuaTest, TheSampleEntryModuleReportsItsStartUpdatesPauseAndFocus) {
    testsupport::ConfigureHost([](DravikGame::HostConfig& host) {
        host.scriptFolder = std::string(DRAVIK_SOURCE_DIR) + "/content/lua";
        host.entry = {};  // the real entry: "GameStart"
    });
    engine::LogCapture capture;
    engine::GameObject::Create("root")->AddComponent<DravikGame::GameStart>();
    player.StepFrames(15);
    player.loop().SendApplicationPause(true);
    player.loop().SendApplicationFocus(false);
    player.loop().SendApplicationFocus(true);
    player.loop().SendApplicationPause(false);
    for (const char* line :
         {"GameStart: Start at frame 5", "GameStart: 10 updates", "GameStart: Pause(true) after 10 updates",
          "GameStart: Focus(false) after 10 updates", "GameStart: Focus(true) after 10 updates",
          "GameStart: Pause(false) after 10 updates"})
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, line)) << line;
}

}  // namespace

namespace {

TEST_F(HostLuaTest, AScriptThatDestroysTheManagerObjectAtOnceKeepsRunningToItsEnd) {
    scripts.Write("Main.lua", R"lua(
        Main = {}
        function Main.Start()
          Object.DestroyImmediate(GameObject.Find("root"))
          Main.after = "still here"   -- the state lives on until this call is done
          DONE = Main.after
        end
    )lua");
    engine::GameObject::Create("root")->AddComponent<DravikGame::GameStart>();
    player.StepFrames(5);  // the state is released at the end of this frame
    EXPECT_EQ(engine::GameObject::Find("root"), nullptr);
    player.StepFrames(2);
    EXPECT_EQ(errors, "");
}

}  // namespace

namespace {

// Every bound manager derives from DravikGame.Manager in Lua, whichever area
// binds it, when the manager bases are bound first (as the player's table does).
TEST(ManagerBasesLua, BoundManagersDeriveFromTheManagerBase) {
    brevin::State s;
    brevin::RegisterEngine(s);
    brevin::RegisterEngineGraphics(s);
    RegisterManagerBasesLua(s);
    RegisterUtilLua(s);
    RegisterSocketLua(s);
    RegisterHostLua(s);
    const brevin::ClassMeta* manager = s.registry().Find("DravikGame.Manager");
    ASSERT_NE(manager, nullptr);
    for (const char* name : {"LuaManager", "DictionaryManager", "DravikGame.NetworkManager"}) {
        const brevin::ClassMeta* meta = s.registry().Find(name);
        ASSERT_NE(meta, nullptr) << name;
        EXPECT_EQ(meta->base, manager) << name;
    }
}

}  // namespace

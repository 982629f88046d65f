/*
 * Boots a scene through GameStart in a stepped player and checks what start-up leaves behind: the
 * pinned settings, the components on "root", the managers held by the facade and the calls made
 * into the Lua entry module. A test writes its script and adjusts the host first, then calls Boot
 * and steps frames, because creation and the first frames already use that input. Results are read
 * back through AppFacade, AppRoot, the Lua state and a log capture. Much of this state is
 * process-wide, so the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brevin/core/state/State.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameLog.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/GameStart.h"
#include "framework/http/HttpUtil.h"
#include "framework/http/LoadUtil.h"
#include "framework/routine/Timer.h"
#include "resources/bundles/ResManager.h"
#include "resources/bundles/paths/Global.h"
#include "resources/progress/ProgressFactory.h"
#include "resources/progress/ValueFollowProgress.h"
#include "support/AppHostTestSupport.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::GameManager;
using DravikGame::GameStart;
using Ostrel::Game::E_ResModel;

// The boot scene in a fresh world: "root" carrying GameStart, with the sample
// settings asset (hot update off, resource mode persistentpath) and a script
// folder for the entry module.
class StartUpTest : public ::testing::Test {
protected:
    // The settings asset and the host configuration must be in place before Boot, since GameStart
    // already works with the settings when it is added to the object. The reset comes first so
    // that nothing from an earlier test mixes with them.
    void SetUp() override {
        testsupport::ResetStartUp();
        testsupport::UseAppManagers();
        folders.root().Write("builtin/BuildServerSettings.json",
                             R"({"ServerSettings": {"environmentalType": 1, "asset_hot_update": false}})");
        // The lambda holds the fixture pointer and reads the folder path when it is run. A test
        // may call ConfigureHost again and set just its own fields: the Main entry test does so
        // and still relies on this script folder.
        testsupport::ConfigureHost(
            [this](DravikGame::HostConfig& host) { host.scriptFolder = scripts.path(); });
    }
    void TearDown() override { testsupport::ResetStartUp(); }

    // Adding the component is enough to run the creation work, so settings can be checked straight
    // after Boot. The start work, which adds the managers, needs at least one player step.
    engine::GameObject* Boot() {
        root = engine::GameObject::Create("root");
        root->AddComponent<GameStart>();
        return root;
    }
    static LuaManager& Manager() { return testsupport::RegisteredLuaManager(); }
    // Reads the list that kEntry keeps, so the module must have run before this is called. An
    // empty list joins to "", which tells "loaded but not called yet" apart from a missing
    // GameStart table.
    static std::string Calls() { return testsupport::LuaText("table.concat(GameStart.calls, ',')"); }
    static DravikGame::AppFacade& Facade() { return DravikGame::SingleT<DravikGame::AppFacade>::Instance(); }

    // Members are destroyed in reverse order, so the player goes before the two folders.
    testsupport::AppFolders folders;
    testsupport::TempFolder scripts;
    testsupport::SteppedPlayer player;
    engine::GameObject* root = nullptr;
};

// Every handler appends its own name to one shared list, so the joined text shows both which calls
// came and in what order. "Pause(true)" and its like are plain table keys: the flag is part of the
// name and the function takes no argument. The GlobalListener function does take the flag and
// writes to the same list, which makes its place relative to the entry module visible.
constexpr const char* kEntry = R"lua(
GameStart = {calls = {}}
local calls = GameStart.calls
function GameStart.Start() calls[#calls + 1] = "Start" end
function GameStart.Update() calls[#calls + 1] = "Update" end
GameStart["Pause(true)"] = function() calls[#calls + 1] = "Pause(true)" end
GameStart["Pause(false)"] = function() calls[#calls + 1] = "Pause(false)" end
GameStart["Focus(true)"] = function() calls[#calls + 1] = "Focus(true)" end
GameStart["Focus(false)"] = function() calls[#calls + 1] = "Focus(false)" end
GlobalListener = {OnApplicationPauseManager = function(p) calls[#calls + 1] = "listener " .. tostring(p) end}
)lua";

// No frame is stepped here, so the values must be pinned while the component is being added. The
// asset says asset_hot_update false, yet both the settings object and the component have to read
// true.
TEST_F(StartUpTest, CreationPinsTheResourceModesWhateverTheSettingsSay) {
    auto* start = Boot()->GetComponent<GameStart>();
    const auto settings = DravikGame::BuildServerSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ServerSettings->environmentalType, E_ResModel::persistentpath);
    EXPECT_TRUE(settings->ServerSettings->asset_hot_update);
    EXPECT_TRUE(start->asset_hot_update);
    auto& res = Ostrel::Game::ResManager::Instance();
    EXPECT_EQ(res.res_model(), E_ResModel::persistentpath);
    EXPECT_EQ(res.lua_model(), E_ResModel::persistentpath);
    EXPECT_EQ(res.asset_absolute_path_res, folders.persistent() + "/");
    EXPECT_EQ(res.asset_absolute_path_lua, folders.persistent() + "/");
}

TEST_F(StartUpTest, StartAddsTheAppRootAndEveryManagerInOrderUnderItsClassName) {
    // Set inside the bindings hook, while start-up is still running. It stays false if the hook
    // never runs or if AppRoot does not exist yet at that moment, so one flag covers both cases.
    bool appRootBeforeManagers = false;
    testsupport::ConfigureHost([&](DravikGame::HostConfig& host) {
        host.bindings = [&](brevin::State&) { appRootBeforeManagers = AppRoot::GetInstance() != nullptr; };
    });
    Boot();
    player.Step();

    EXPECT_TRUE(appRootBeforeManagers);
    // The order is part of the check. From index 4 on the same strings also serve as facade keys,
    // so a changed class name breaks the lookup below as well as this comparison.
    const std::vector<std::string> expected = {"Transform",
                                               "GameStart",
                                               "AppRoot",
                                               "HeadImagePro",
                                               "LuaManager",
                                               "PanelManager",
                                               "SoundManager",
                                               "NetworkManager",
                                               "GameManager",
                                               "DownProject",
                                               "NotificationMessageScripts",
                                               "AFEventManager",
                                               "DictionaryManager",
                                               "IAPManager",
                                               "FireBaseManager",
                                               "GooglePlayManger",
                                               "FacebookManager",
                                               "GameCenterManager",
                                               "SpriteManager"};
    std::vector<std::string> actual;
    // Stops at the expected length, so components added after SpriteManager do not matter. With
    // too few components the list just ends up shorter and the comparison reports it.
    for (std::size_t i = 0; i < root->componentCount() && actual.size() < expected.size(); ++i)
        actual.push_back(root->componentAt(i)->TypeName());
    EXPECT_EQ(actual, expected);
    // Starts at 4 because Transform, GameStart, AppRoot and HeadImagePro are not registered as
    // managers. Comparing pointers proves that the facade holds the very component on the root and
    // not a second instance.
    for (std::size_t i = 4; i < expected.size(); ++i)
        EXPECT_EQ(Facade().GetManager(expected[i]), root->componentAt(i)) << expected[i];
    EXPECT_EQ(Facade().GetManager("HeadImagePro"), nullptr);  // added, not registered

    // The start step's settings.
    EXPECT_EQ(engine::Application::targetFrameRate(), 28);
    EXPECT_TRUE(root->dontDestroyOnLoad());
    EXPECT_EQ(Ostrel::Framework::CoroutineUtil::gameObject.Get(), root);
    EXPECT_EQ(Ostrel::Framework::HttpUtil::game_brusk.Get(), root->GetComponent<GameStart>());
    EXPECT_EQ(Ostrel::Framework::LoadUtil::game_brusk.Get(), root->GetComponent<GameStart>());
    // The cast gives null for a logger of another type, so this checks that start-up has installed
    // a GameLog.
    EXPECT_TRUE(std::dynamic_pointer_cast<Ostrel::Game::GameLog>(Ostrel::Framework::Log::log));
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
}

// The order within a frame is seen indirectly: a timer callback reads the progress and tells from
// its value whether this frame's step has already been added.
TEST_F(StartUpTest, TheAppRootPumpsTheTimersBeforeTheProgressObjectsEveryFrame) {
    Boot();
    player.Step();
    AppRoot* app = AppRoot::GetInstance();
    ASSERT_NE(app, nullptr);
    auto progress = std::dynamic_pointer_cast<ValueFollowProgress>(
        app->progressFactory->Create(App::ProgressType::ValueFollow));
    ASSERT_TRUE(progress);
    progress->SetParams(0.05f);
    progress->SetProgress(1.0f);
    // Frame number at creation, the base for counting how many steps the progress should have
    // made.
    const int created = engine::Time::frameCount();
    std::vector<float> offsets;  // progress seen by the timer minus the steps of earlier frames
    app->timer->AddC(0.02f, 0, [&](const Timer::Params&) {
        // In the third frame after creation, a timer that runs first sees two steps, 0.10, and
        // subtracts 0.05 * (3 - 1), which leaves 0. If the progress ran first it would see 0.15
        // and the offset would be 0.05, far outside the tolerance.
        offsets.push_back(progress->GetProgress() -
                          0.05f * static_cast<float>(engine::Time::frameCount() - created - 1));
    });
    // Eight steps of 0.05 reach 0.4 at most, so the progress never gets to its target of 1 and the
    // arithmetic above holds throughout.
    player.StepFrames(8, 0.02);
    // Without this the loop below would pass on an empty list if the timer never fired.
    ASSERT_GE(offsets.size(), 3u);
    for (float d : offsets) EXPECT_NEAR(d, 0.0f, 1e-4f);
}

TEST_F(StartUpTest, TheLuaStartTakesFourFramesThenTicksReachTheEntryModule) {
    scripts.Write("GameStart.lua", kEntry);
    Boot();
    player.Step();  // start-up; the game manager's start step starts the Lua start
    auto* game = Facade().GetManager<GameManager>("GameManager");
    ASSERT_NE(game, nullptr);

    engine::LogCapture capture;
    player.loop().SendApplicationPause(
        true);  // before the scripts: only the listener, which is not there yet
    EXPECT_TRUE(capture.Contains("Lua function GlobalListener.OnApplicationPauseManager not exists"));

    // The Lua start began in the start-up step and needs four more frames. After three of them the
    // module is loaded but Start has not been called; the fourth calls Start and sets initialized,
    // and Update follows from the frame after that.
    player.StepFrames(3);
    EXPECT_FALSE(game->initialized());
    EXPECT_EQ(Calls(), "");  // the module ran in the third frame; no tick yet
    player.Step();
    EXPECT_TRUE(game->initialized());
    EXPECT_EQ(Calls(), "Start");
    player.StepFrames(2);
    EXPECT_EQ(Calls(), "Start,Update,Update");

    // The events are delivered without stepping a frame, so no Update gets in between. A pause
    // reaches the entry module first and the listener second; a focus change reaches the entry
    // module alone.
    player.loop().SendApplicationPause(true);
    player.loop().SendApplicationPause(false);
    player.loop().SendApplicationFocus(false);
    player.loop().SendApplicationFocus(true);
    EXPECT_EQ(
        Calls(),
        "Start,Update,Update,Pause(true),listener true,Pause(false),listener false,Focus(false),Focus(true)");

    // Destroying the manager closes the state.
    Ostrel::Game::Global::log_on_screen = true;
    // DestroyImmediate acts within the call, so the Lua state must be closed on return without
    // another frame. The pointer in game is dead from here on, while the Lua manager is a separate
    // component and can still be asked.
    engine::Object::DestroyImmediate(game);
    Ostrel::Game::Global::log_on_screen = false;
    EXPECT_EQ(Manager().getLuaState(), nullptr);
    EXPECT_TRUE(capture.Contains("~GameManager was destroyed"));
}

TEST_F(StartUpTest, ALuaErrorInTheLuaStartEndsIt) {
    // The module defines an Update that would fail loudly and then raises an error itself. If the
    // start went on regardless, the message from Update would show up in the log.
    scripts.Write("GameStart.lua",
                  "GameStart = {Update = function() error('update must not run') end}\nerror('entry fails')");
    Boot();
    engine::LogCapture capture;
    // A good start is complete after five frames, start-up included, so eight leave room for ticks
    // that must not come.
    player.StepFrames(8);
    auto* game = Facade().GetManager<GameManager>("GameManager");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->initialized());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "entry fails"));
    EXPECT_FALSE(capture.Contains("update must not run"));
}

TEST_F(StartUpTest, AnEntryWithAnErrorHandlerTakesTheErrorsOfItsCalls) {
    scripts.Write("Main.lua", R"lua(
        Main = {n = 0}
        function Main.Update() Main.n = Main.n + 1; if Main.n == 2 then error('second update fails') end end
    )lua");
    std::vector<std::string> errors;
    testsupport::ConfigureHost([&](DravikGame::HostConfig& host) {
        // The handler refers to the local vector, so errors has to outlive the frames stepped
        // below.
        host.entry = {"Main", true, [&](const std::exception& e) { errors.push_back(e.what()); }};
    });
    Boot();
    engine::LogCapture capture;
    // The start takes five of the eight frames, which leaves three updates. Main.n goes 1, 2, 3
    // and only the second raises, so exactly one error also shows that a failing tick neither
    // stops the later ones nor is reported twice.
    player.StepFrames(8);
    auto* game = Facade().GetManager<GameManager>("GameManager");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->initialized());  // Main.Start is not there: nothing called, nothing reported
    EXPECT_FALSE(capture.Contains("Lua function Main.Start not exists"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("second update fails"), std::string::npos);
    EXPECT_NE(errors[0].find("stack traceback"), std::string::npos);
}

}  // namespace

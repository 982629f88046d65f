/*
 * Runs LuaManager through its whole life: creation, InitStart, running files and named functions,
 * and Close. The fixture keeps the app's folders in a temporary place, and each test writes its
 * settings and scripts there or configures the host before the manager needs them. Creating the
 * component already builds the Lua state with its modules and bindings; InitStart then sets the
 * search paths and starts the beat that raises the frame events. Results are read by evaluating
 * Lua expressions in the manager's own state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "brevin/core/state/LuaBeat.h"
#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/LuaManager.h"
#include "frame/startup/HostConfig.h"
#include "frame/util/Util.h"
#include "resources/bundles/paths/Global.h"
#include "resources/bundles/scripts/LuaLoader.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

// A manager on "root" in a fresh scene, with the app's folders in a temporary
// folder. The settings asset is written first when a resource mode is given.
class LuaManagerTest : public ::testing::Test {
protected:
    // This flag and the host configuration are global, so TearDown puts both back, or the next
    // test would inherit them.
    void SetUp() override { Ostrel::Game::Global::log_on_screen = true; }
    void TearDown() override {
        Ostrel::Game::Global::log_on_screen = false;
        DravikGame::HostConfig::Reset();
    }
    // Must run before InitStart, which picks the bundle mode from this asset. Loaded assets stay
    // cached, so the tests that call this also clear the resource cache at the end.
    void UseResourceMode(int mode) {
        const std::string json = R"({"ServerSettings": {"environmentalType": )" + std::to_string(mode) + "}}";
        WriteFile(folders.builtin() + "/BuildServerSettings.json", json);
    }
    // A failed ASSERT leaves only this helper, and the calling test carries on. The path needs a
    // slash, because everything before the last one is created as the folder.
    static void WriteFile(const std::string& path, const std::string& text) {
        engine::Directory::CreateDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::File::WriteAllText(path, text)) << path;
    }
    LuaManager* AddManager() { return engine::GameObject::Create("root")->AddComponent<LuaManager>(); }
    // Pastes the expression into a tostring call, stores the text in the global __probe and reads
    // it back. Of several values only the first counts, and nil arrives as the text "nil". The
    // expression must fit inside the parentheses, so statements go through DoString instead.
    static std::string Eval(LuaManager& m, const std::string& expr) {
        m.getLuaState()->DoString("__probe = tostring(" + expr + ")");
        return m.getLuaState()->GetValue("__probe").AsString();
    }

    // Declared before the player, so the folders exist before it starts and are removed only after
    // it is gone.
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
};

TEST_F(LuaManagerTest, CreationMakesTheStateWithItsModulesAndBindings) {
    brevin::State* bound = nullptr;
    // The host has to be configured before the component is added, because the bindings run during
    // creation. Keeping the state's address shows that they were given the manager's own state.
    testsupport::ConfigureHost([&bound](DravikGame::HostConfig& host) {
        host.bindings = [&bound](brevin::State& s) {
            bound = &s;
            s.DoString("BOUND = true");
        };
    });
    LuaManager* m = AddManager();
    ASSERT_NE(m->getLuaState(), nullptr);
    EXPECT_EQ(bound, m->getLuaState());
    EXPECT_EQ(Eval(*m, "BOUND"), "true");
    // The natives first, in this order, then cjson under its two names.
    EXPECT_EQ(m->getLuaState()->OpenedModules(),
              (std::vector<std::string>{"pb", "lpeg", "bit", "socket.core", "cjson", "cjson.safe"}));
    for (const char* module : {"pb", "lpeg", "bit", "socket.core", "cjson", "cjson.safe"})
        EXPECT_EQ(Eval(*m, std::string("type(package.loaded['") + module + "'])"), "table") << module;
    // Plain require returns the very table that was preloaded, while the safe variant is a
    // separate table.
    EXPECT_EQ(
        Eval(*m, "require('cjson') == package.loaded.cjson and require('cjson.safe') ~= require('cjson')"),
        "true");
    EXPECT_EQ(Eval(*m, "require('cjson').encode({1, 2})"), "[1,2]");
    // The safe decoder returns nil and a message instead of raising an error, and select(2, ...)
    // picks the message.
    EXPECT_EQ(Eval(*m, "select(2, require('cjson.safe').decode('{'))"),
              "Expected object key string but found T_END at character 2");
    // Both of Lua's own search strings are empty, which leaves just the bar between them.
    EXPECT_EQ(Eval(*m, "package.path .. '|' .. package.cpath"), "|");
    // Opening modules and evaluating expressions must leave the Lua stack balanced.
    EXPECT_EQ(lua_gettop(m->getLuaState()->L()), 0);
    // Util's by-name call reaches this state.
    m->getLuaState()->DoString("M = {f = function(a) return a * 2 end}");
    // No manager is passed in, so Util has to find the current one by itself. The optional holds
    // the list of results, here the single value 21 * 2.
    auto result = Util::CallMethod("M", "f", {21});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->at(0).AsNumber(), 42);
}

TEST_F(LuaManagerTest, InitStartSetsTheSearchPathsLogsTheBundleModeAndStartsTheBeat) {
    struct Case {
        int mode;
        const char* line;
    };
    for (const Case& c : {Case{1, "InitLuaBundle will not load lua bundles"},
                          Case{2, "InitLuaBundle will load lua bundles"}}) {
        // Without this the second round could still read the settings asset cached by the first
        // one, with mode 1.
        engine::Resources::ClearCache();
        UseResourceMode(c.mode);
        LuaManager* m = AddManager();
        // Starts after creation, so only lines logged by InitStart count.
        engine::LogCapture capture;
        m->InitStart();
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, c.line)) << c.mode;
        // The packaged folder stands before the data folder, and the order decides which of two
        // files with the same name wins.
        EXPECT_EQ(m->scriptLoader()->SearchPaths(),
                  (std::vector<std::string>{folders.packaged() + "/lua", Util::DataPath() + "lua"}));
        EXPECT_TRUE(m->getLuaState()->IsStarted());
        ASSERT_NE(m->beat(), nullptr);
        EXPECT_EQ(m->beat()->gameObject(), m->gameObject());
        // Removed at once, so that the next round does not start with the old manager still in the
        // scene.
        engine::Object::DestroyImmediate(m->gameObject());
    }
    engine::Resources::ClearCache();
}

TEST_F(LuaManagerTest, TheBeatRaisesTheLuaEventsEveryFrame) {
    UseResourceMode(1);
    LuaManager* m = AddManager();
    m->InitStart();
    m->InitStart();  // a second start adds no second beat
    m->getLuaState()->DoString(R"(
        beats = {update = 0, late = 0, fixed = 0}
        UpdateBeat:Add(function() beats.update = beats.update + 1 end)
        LateUpdateBeat:Add(function() beats.late = beats.late + 1 end)
        FixedUpdateBeat:Add(function() beats.fixed = beats.fixed + 1 end)
    )");
    // Update and late update run once per frame, hence exactly 3 each, and a second beat would
    // have doubled them. Fixed updates depend on elapsed time, so only their presence is checked.
    player.StepFrames(3, 0.02);
    EXPECT_EQ(Eval(*m, "beats.update .. ' ' .. beats.late"), "3 3");
    EXPECT_NE(Eval(*m, "beats.fixed"), "0");
    engine::Resources::ClearCache();
}

TEST_F(LuaManagerTest, DoFileReadsThroughTheLoaderAlongTheSearchPaths) {
    UseResourceMode(1);
    WriteFile(Util::DataPath() + "lua/GameStart.lua", "GameStart = {from = 'data'}");
    WriteFile(Util::DataPath() + "lua/game/ui/Main.lua", "return 'data main'");
    WriteFile(folders.packaged() + "/lua/GameStart.lua", "GameStart = {from = 'packaged'}");
    // The error is raised inside a called function, so that the traceback has a call to show.
    WriteFile(Util::DataPath() + "lua/Broken.lua", "local function f() error('broken here') end f()");
    LuaManager* m = AddManager();
    m->InitStart();

    m->DoFile("GameStart");  // the packaged folder comes first
    EXPECT_EQ(Eval(*m, "GameStart.from"), "packaged");
    // Dots in the module name become folders, giving game/ui/Main.lua. The packaged folder has no
    // such file, so the search goes on to the data folder.
    EXPECT_EQ(Eval(*m, "require('game.ui.Main')"), "data main");
    EXPECT_THROW(m->DoFile("Missing"), brevin::LuaError);
    try {
        m->DoFile("Broken");
        ADD_FAILURE() << "no error";
    } catch (const brevin::LuaError& e) {
        // The exception carries both the script's message and the Lua stack, so a log of what() is
        // enough to find the failing line.
        EXPECT_NE(std::string(e.what()).find("broken here"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("stack traceback"), std::string::npos) << e.what();
    }
    // Names that would leave the script folders are refused.
    WriteFile(folders.persistent() + "/Outside.lua", "OUTSIDE = true");
    // ReadFile answers with an empty optional, whereas DoFile throws when a script cannot be
    // found.
    EXPECT_FALSE(m->scriptLoader()->ReadFile("../Outside").has_value());
    EXPECT_FALSE(m->scriptLoader()->ReadFile("/etc/passwd").has_value());
    engine::Resources::ClearCache();
}

TEST_F(LuaManagerTest, TheScriptFolderComesFirstAndForcesTheFileMode) {
    testsupport::TempFolder scripts;
    scripts.Write("GameStart.lua", "GameStart = {from = 'scripts'}");
    WriteFile(folders.packaged() + "/lua/GameStart.lua", "GameStart = {from = 'packaged'}");
    testsupport::ConfigureHost(
        [&scripts](DravikGame::HostConfig& host) { host.scriptFolder = scripts.path(); });
    LuaManager* m = AddManager();  // no settings asset: the bundle mode would be on
    // The loader is already in file mode before InitStart, because a configured script folder
    // decides it when the manager is created.
    EXPECT_FALSE(m->scriptLoader()->beZip());
    m->InitStart();
    EXPECT_EQ(m->scriptLoader()->SearchPaths().front(), scripts.path());
    m->DoFile("GameStart");
    EXPECT_EQ(Eval(*m, "GameStart.from"), "scripts");
}

TEST_F(LuaManagerTest, CallFunctionByDottedName) {
    LuaManager* m = AddManager();
    // The literal needs its own delimiter: the script contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early.
    m->getLuaState()->DoString(R"lua(
        calls = {}
        GameStart = {}
        GameStart["Pause(true)"] = function() calls[#calls + 1] = "paused" end
        GameStart.Start = function() calls[#calls + 1] = "start" end
        A = {B = {sum = function(x, y) return x + y, "two" end}}
    )lua");
    // The name is split at the dots and the last part is used as a table key as it stands.
    // "Pause(true)" is therefore the key itself, and nothing is parsed as an argument.
    EXPECT_TRUE(m->CallFunction("GameStart.Pause(true)").empty());
    m->CallFunction("GameStart.Start");
    EXPECT_EQ(Eval(*m, "table.concat(calls, ',')"), "paused,start");

    auto results = m->CallFunction("A.B.sum", {2, 3});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AsNumber(), 5);
    EXPECT_EQ(results[1].AsString(), "two");

    engine::LogCapture capture;
    // A missing function in an existing table and a missing table at the start of the path are
    // treated alike: one log line with the full name, an empty result and no exception.
    EXPECT_TRUE(m->CallFunction("GameStart.Update").empty());
    EXPECT_TRUE(m->CallFunction("Nowhere.At.All").empty());
    EXPECT_TRUE(capture.Contains("Lua function GameStart.Update not exists"));
    EXPECT_TRUE(capture.Contains("Lua function Nowhere.At.All not exists"));

    m->getLuaState()->DoString("Bad = {f = function() error('bad call') end}");
    // A function that exists but fails is different: its error reaches the caller as an exception.
    EXPECT_THROW(m->CallFunction("Bad.f"), brevin::LuaError);
}

TEST_F(LuaManagerTest, CloseTwiceDoesNothingTheSecondTime) {
    UseResourceMode(1);
    LuaManager* m = AddManager();
    m->InitStart();
    brevin::LuaBeat* beat = m->beat();
    ASSERT_NE(beat, nullptr);
    m->Close();
    EXPECT_EQ(m->getLuaState(), nullptr);
    EXPECT_EQ(m->scriptLoader(), nullptr);
    EXPECT_EQ(m->beat(), nullptr);
    m->Close();
    // A frame passes before the component is looked for, so that a removal put off to the end of
    // the frame has taken place.
    player.Step();
    EXPECT_TRUE(m->gameObject()->GetComponents<brevin::LuaBeat>().empty());

    // Nothing left to work on: calls report it, Util's call finds no state.
    EXPECT_THROW(m->DoFile("GameStart"), std::logic_error);
    EXPECT_THROW(m->CallFunction("GameStart.Start"), std::logic_error);
    EXPECT_FALSE(Util::CallMethod("GameStart", "Start", {}).has_value());
    // Unlike the calls above, this one must return quietly when there is no state.
    m->LuaGC();
    engine::Resources::ClearCache();
}

}  // namespace

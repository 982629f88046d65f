/*
 * Tests the Lua state as a whole: the native modules it opens, the search for scripts through a
 * replaceable reader, and calls to functions by dotted name. The module cases assert inside Lua,
 * so a broken module surfaces as an exception from the call. MemoryScripts replaces the files on
 * disk and records each name it is asked for, which shows how module names are translated and how
 * often a script is read.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/state/State.h"
#include "engine/core/Debug.h"
#include "support/LuaCaseName.h"
#include "support/QuietLog.h"

namespace brevin {
namespace {

using test::StateWith;

// One test per script case: a failure names the case.
class StateModuleScript : public ::testing::TestWithParam<const char*> {};

TEST_P(StateModuleScript, NativeModuleWorksFromScripts) {
    auto state = StateWith("modules_test");
    EXPECT_NO_THROW(state->GetFunction(GetParam()).Call());
    EXPECT_EQ(lua_gettop(state->L()), 0);
}

// Each string is both the function to look up and the source of the case's name; GoogleTest names
// may not contain dots, hence the name generator.
INSTANTIATE_TEST_SUITE_P(Scripts, StateModuleScript,
                         ::testing::Values("ModulesTest.cjson", "ModulesTest.lpeg", "ModulesTest.bit",
                                           "ModulesTest.socket", "ModulesTest.paths"),
                         testsupport::LuaCaseName);

TEST(StateModules, OpenedInOrderAndCjsonInLoadedTable) {
    State state;
    lua_State* L = state.L();
    // Lua keeps package.loaded under this registry field, so a module found here is open without
    // any require.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    for (const char* name : {"pb", "lpeg", "bit", "socket.core", "cjson", "cjson.safe"}) {
        lua_getfield(L, -1, name);
        EXPECT_TRUE(lua_istable(L, -1)) << name;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST(StateModules, OpenLuaSocketRegistersPreloads) {
    State state;
    // Preload entries are opener functions that run at the first require; the last assert requires
    // mime.core to show that its opener works.
    state.OpenLuaSocket();
    state.DoString(R"lua(
        assert(type(package.preload["socket.core"]) == "function")
        assert(type(package.preload["mime.core"]) == "function")
        assert(type(require("mime.core").b64) == "function"))lua");
}

TEST(StatePb, RoundTripThroughDescriptorFromProtoc) {
    auto state = StateWith("modules_test");
    std::string desc = test::ReadBytes(BREVIN_PB_DESCRIPTOR);
    // Stops here when the descriptor could not be read, instead of failing later inside the script
    // with a less telling error.
    ASSERT_FALSE(desc.empty());
    EXPECT_NO_THROW(state->GetFunction("ModulesTest.pbRoundTrip").Call(desc));
    EXPECT_NO_THROW(state->GetFunction("ModulesTest.pbErrors").Call(desc));
    EXPECT_NO_THROW(state->GetFunction("ModulesTest.pbIntegersAndKeys").Call(desc));
    EXPECT_EQ(lua_gettop(state->L()), 0);
}

// A reader that serves scripts from memory and records what was asked.
class MemoryScripts : public LuaFileUtils {
public:
    // The name is recorded before it is matched, so misses are recorded too. An empty optional
    // means there is no such script. In the first script, the dots receive the module name that
    // require passes to a chunk.
    std::optional<std::string> ReadFile(std::string_view name) override {
        asked.emplace_back(name);
        if (name == "game/ui/main") return std::string("return {name = 'main', n = ...}");
        if (name == "broken") return std::string("this is not lua");
        if (name == "Entry") return std::string("entered = (entered or 0) + 1");
        return std::nullopt;
    }
    std::vector<std::string> asked;
};

TEST(StateSearch, RequireAsksTheReaderWithSlashes) {
    State state;
    auto scripts = std::make_shared<MemoryScripts>();
    state.SetFileUtils(scripts);
    Value m = state.Require("game.ui.main");
    ASSERT_TRUE(m.IsRef());
    state.DoString("local m = require('game.ui.main'); assert(m.name == 'main' and m.n == 'game.ui.main')");
    // The module is loaded once.
    EXPECT_EQ(std::count(scripts->asked.begin(), scripts->asked.end(), "game/ui/main"), 1);

    try {
        // An absent script and one that does not compile give different messages: the reader
        // returns nothing for this name, but returns text for "broken".
        state.Require("missing.mod");
        FAIL() << "expected an error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.message().find("module 'missing.mod' not found"), std::string::npos) << e.what();
    }
    try {
        state.Require("broken");
        FAIL() << "expected an error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.message().find("error loading module 'broken'"), std::string::npos) << e.what();
    }
    // DoFile runs the script every time, unlike Require, so the counter goes from 1 to 2.
    state.DoFile("Entry");
    state.DoFile("Entry");
    EXPECT_EQ(state.GetValue("entered").AsNumber(), 2.0);
    EXPECT_THROW(state.DoFile("nothing"), LuaError);
    EXPECT_EQ(lua_gettop(state.L()), 0);
}

TEST(StateSearch, FileModeRefusesNamesLeavingTheSearchFolders) {
    // Refused are parent segments, absolute paths, drive colons, backslashes, line breaks and the
    // empty name.
    for (const char* name : {"../etc/passwd", "/etc/passwd", "a/../../b", "c:/x", "a\\..\\..\\b", "a\nb", ""})
        EXPECT_FALSE(LuaFileUtils::IsSafeName(name)) << name;
    // Two dots are refused only as a whole path segment, so "..a/b.." passes.
    for (const char* name : {"a", "a/b/c", "a.b/c.lua", "..a/b..", "./a"})
        EXPECT_TRUE(LuaFileUtils::IsSafeName(name)) << name;
    auto scripts = test::TestScripts();
    EXPECT_TRUE(scripts->ReadFile("modules_test").has_value());
    // The reader accepts a name with or without the .lua ending.
    EXPECT_TRUE(scripts->ReadFile("modules_test.lua").has_value());
    EXPECT_FALSE(scripts->ReadFile("../lua/modules_test").has_value());
}

TEST(StateCall, DottedNamesAndMissingFunctions) {
    State state;
    state.DoString(R"lua(
        GameStart = {}
        GameStart["Pause(true)"] = function() return "paused" end
        function GameStart.Add(a, b) return a + b, "sum" end
        A = {B = {C = {F = function(x) return x * 2 end}}}
        NotATable = 5)lua");
    // Names are split at dots only: "Pause(true)" is a literal key of the table and nothing in it
    // is evaluated.
    auto r = state.CallFunction("GameStart.Pause(true)", {});
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 1u);
    EXPECT_EQ((*r)[0].AsString(), "paused");
    r = state.CallFunction("GameStart.Add", {Value(2), Value(3)});
    ASSERT_TRUE(r.has_value());
    // All results come back, not just the first: 2 + 3 gives 5, followed by "sum".
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].AsNumber(), 5.0);
    EXPECT_EQ((*r)[1].AsString(), "sum");
    EXPECT_EQ(state.GetFunction("A.B.C.F").Call<int>(21), 42);

    testsupport::QuietLog quiet;
    engine::LogCapture log;
    // Five ways to miss: no such field, no such table, a number where a table is needed, a gap in
    // mid-path, and a table where a function is needed. Each gives no result and a log line,
    // without throwing.
    for (const char* name : {"GameStart.Nope", "Nope.F", "NotATable.F", "A.B.X.F", "GameStart"}) {
        EXPECT_FALSE(state.CallFunction(name, {}).has_value()) << name;
        EXPECT_TRUE(log.Contains(std::string("Lua function ") + name + " not exists")) << name;
    }
    EXPECT_EQ(lua_gettop(state.L()), 0);
}

}  // namespace
}  // namespace brevin

// The binding's conventions run from Lua on the app's bindings
// (tests/lua/conventions_test.lua, one function per convention).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/net/SocketLua.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"
#include "frame/util/UtilLua.h"
#include "framework/values/ValuesLua.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

// Builds a fresh Lua state for each test, since scripts can change globals and the dictionary.
// GetParam() must stay out of SetUp: the plain TEST_F below uses this fixture too and has no
// parameter.
class ScriptConventionsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::string(DRAVIK_SOURCE_DIR) + "/content/builtin");
        auto utils = std::make_shared<brevin::LuaFileUtils>();
        utils->AddSearchPath(DRAVIK_TEST_LUA_DIR);
        // The search path must be in place before DoFile, which finds conventions_test by name.
        state.SetFileUtils(utils);
        state.Start();
        brevin::RegisterEngine(state);
        brevin::RegisterEngineGraphics(state);
        Ostrel::Framework::RegisterValuesLua(state);
        RegisterManagerBasesLua(state);
        RegisterUtilLua(state);
        RegisterSocketLua(state);
        // Loaded after the registrations, so the bound types exist even while the script's top
        // level runs.
        state.DoFile("conventions_test");
        // The lambda captures this, so TearDown has to clear the resolver before the fixture and
        // its state are destroyed.
        Util::SetLuaStateResolver([this] { return &state; });
        dict = engine::GameObject::Create("root")->AddComponent<DictionaryManager>();
    }
    void TearDown() override {
        Util::SetLuaStateResolver(nullptr);
        AppConst::ResetToDefaults();
    }

    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    brevin::State state;
    DictionaryManager* dict = nullptr;
};

TEST_P(ScriptConventionsTest, HoldsOnTheAppsBindings) {
    brevin::Stack<DictionaryManager*>::Push(state.L(), dict);
    // The value is used after the pop, so it has to keep its own hold on the object; the pop
    // leaves the Lua stack as it was.
    const brevin::Value manager = brevin::Value::FromStack(state.L(), -1);
    lua_pop(state.L(), 1);
    const auto result = state.CallFunction(std::string("Conventions.") + GetParam(), {manager});
    ASSERT_TRUE(result.has_value()) << GetParam();
}

// Each name picks a function in the Conventions table and also becomes the test's suffix, so it
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Conventions, ScriptConventionsTest,
                         ::testing::Values("nilTexts", "integers64", "lists", "dictionaries", "outParameters",
                                           "records", "engineTypes", "varargs", "utf8"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// What a script changes through the handed-out map is the manager's map.
TEST_F(ScriptConventionsTest, ADictionaryChangedFromLuaIsTheManagersMap) {
    brevin::Stack<DictionaryManager*>::Push(state.L(), dict);
    const brevin::Value manager = brevin::Value::FromStack(state.L(), -1);
    lua_pop(state.L(), 1);
    ASSERT_TRUE(state.CallFunction("Conventions.dictionaries", {manager}).has_value());
    // Compares the whole map, so an entry left behind or lost by the script fails as well as a
    // wrong value.
    EXPECT_EQ(dict->OnGetValue(),
              (DictionaryManager::Map{{"level", "3"}, {"native", "yes"}, {"fromScript", "kept"}}));
}

}  // namespace

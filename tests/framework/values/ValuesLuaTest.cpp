/*
 * Runs the cases of the Lua script values_test against the bindings that RegisterEngine and
 * RegisterValuesLua add to a script state. SetUp builds a new state for every case, so globals
 * changed by one case cannot reach the next. Each parameter is the dotted name of a Lua function,
 * which Run calls, turning a script error into a test failure.
 */
#include "framework/values/ValuesLua.h"

#include <gtest/gtest.h>

#include <memory>

#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/modules/LuaFileUtils.h"
#include "framework/util/RandomSource.h"
#include "support/LuaCaseName.h"
#include "support/SteppedPlayer.h"

namespace {

class ValuesLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_unique<brevin::State>();
        brevin::RegisterEngine(*state_);
        Ostrel::Framework::RegisterValuesLua(*state_);
        // The search path must be in place before DoFile, which asks for values_test by its bare
        // name.
        auto scripts = std::make_shared<brevin::LuaFileUtils>();
        scripts->AddSearchPath(DRAVIK_TEST_LUA_DIR);
        state_->SetFileUtils(scripts);
        state_->Start();
        state_->DoFile("values_test");
    }
    void Run(const char* name) {
        SCOPED_TRACE(name);
        try {
            state_->GetFunction(name).Call();
        } catch (const brevin::LuaError& e) {
            ADD_FAILURE() << e.what();
        }
        // Checked after a script error too: neither outcome may leave values on the Lua stack.
        EXPECT_EQ(lua_gettop(state_->L()), 0);
    }

    testsupport::SteppedPlayer player_;
    Ostrel::Framework::RandomSource::Seeded seeded_{99};
    std::unique_ptr<brevin::State> state_;
};

// One test per script case: a failure names the case.
class ValuesScript : public ValuesLuaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ValuesScript, UsesBigNumAndCommonUtil) {
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ValuesScript,
                         ::testing::Values("ValuesTest.bigNumArithmetic", "ValuesTest.bigNumThroughNumbers",
                                           "ValuesTest.bigNumErrors", "ValuesTest.commonUtil",
                                           "ValuesTest.commonUtilScene"),
                         testsupport::LuaCaseName);

}  // namespace

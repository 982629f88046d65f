/*
 * Runs the Lua library built into a brevin state against a test script: event listeners, routines
 * and the value types. A test calls a script function to register listeners or start routines,
 * then plays the engine's part by calling Update, LateUpdate and FixedUpdate by hand with chosen
 * time steps. The script appends lines to a log table, and Log() drains it, so an expectation
 * covers just what happened since the previous one, and the order of the calls matters.
 */
#include <gtest/gtest.h>

// The sanitizer build's optimiser reports state copies inside the standard
// library's regular-expression automaton as maybe uninitialised (a false report
// in its headers, not in this code).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "brevin/LuaTestSupport.h"
#include "engine/core/Debug.h"
#include "support/QuietLog.h"

namespace brevin {
namespace {

class BaseLibrary : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        state_ = test::StateWith("routines_test");
        // The script's note() writes to the table it captured; keep reading that one.
        state_->DoString("RoutinesTest.logRef = RoutinesTest.log");
    }
    // Returns the logged lines and empties the table, so a second call with nothing in between
    // gives an empty list. Entries are set to nil in place because the script holds on to this
    // same table; lines would not reach a new one. The length is read once, before clearing starts
    // to shrink it.
    std::vector<std::string> Log() {
        std::vector<std::string> out;
        lua_State* L = state_->L();
        lua_getglobal(L, "RoutinesTest");
        lua_getfield(L, -1, "logRef");
        int n = static_cast<int>(lua_objlen(L, -1));
        for (int i = 1; i <= n; ++i) {
            lua_rawgeti(L, -1, i);
            out.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
            lua_pushnil(L);
            lua_rawseti(L, -2, i);
        }
        lua_pop(L, 2);
        return out;
    }
    std::unique_ptr<State> state_;
};

using Lines = std::vector<std::string>;

TEST_F(BaseLibrary, EventsCallListenersWithOptionalSelfInOrder) {
    state_->GetFunction("RoutinesTest.events").Call();
    state_->Update(0.25f, 0.5f);
    EXPECT_EQ(Log(), (Lines{"self owner 0.25", "plain 0.25", "once"}));
    state_->Update(0.25f, 0.5f);
    EXPECT_EQ(Log(), (Lines{"self owner 0.25", "plain 0.25"}));
    state_->GetFunction("RoutinesTest.removeSelf").Call();
    state_->Update(0.125f, 0.5f);
    state_->LateUpdate();
    state_->FixedUpdate(0.02f);
    // 0.02f widened to a double is slightly below 0.02, hence the long digits; 0.25 and 0.125 are
    // exact in binary and print as written. The owner's line is gone after removeSelf.
    EXPECT_EQ(Log(), (Lines{"plain 0.125", "late", "fixed 0.019999999552965"}));
    EXPECT_EQ(lua_gettop(state_->L()), 0);
}

TEST_F(BaseLibrary, ListenerErrorSurfacesWithTracebackAndTheFrameGoesOn) {
    state_->GetFunction("RoutinesTest.failingListener").Call();
    // The second pass shows that the failing listener stays registered: the same error comes back,
    // and the "after" line is logged although Update throws.
    for (int frame = 0; frame < 2; ++frame) {
        try {
            state_->Update(0.1f, 0.1f);
            FAIL() << "expected the tick's error";
        } catch (const LuaError& e) {
            EXPECT_NE(e.message().find("routines_test.lua:25: listener broke"), std::string::npos)
                << e.what();
            EXPECT_NE(e.traceback().find("stack traceback:"), std::string::npos) << e.what();
            // The base library (embedded as bytecode) keeps its chunk names and lines.
            EXPECT_TRUE(std::regex_search(e.traceback(), std::regex(R"(\[brevin events\]:[0-9]+:)")))
                << e.what();
        }
        EXPECT_EQ(Log(), (Lines{"before", "after"}));
    }
    EXPECT_EQ(lua_gettop(state_->L()), 0);
}

TEST_F(BaseLibrary, RoutinesWaitForTimeFramesAndFixedSteps) {
    engine::LogCapture log;
    state_->GetFunction("RoutinesTest.routines").Call();
    EXPECT_EQ(Log(), (Lines{"start A"}));  // the first step runs inside start
    state_->Update(0.25f, 0.25f);          // frame 1: the failing routine steps and breaks
    // Unlike a listener's error, a routine's error goes to the log with its traceback; Update
    // returns normally, or the exception would end the test here.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stack traceback:"));
    EXPECT_EQ(Log(), Lines{});
    state_->Update(0.25f, 0.25f);  // 0.5 s: the wait ends
    EXPECT_EQ(Log(), (Lines{"waited"}));
    state_->Update(0.25f, 0.25f);
    EXPECT_EQ(Log(), Lines{});
    // A line written by this step would show up in the next Log(), which expects nothing but
    // "stepped".
    state_->FixedUpdate(0.02f);    // not waiting for a fixed step yet
    state_->Update(0.25f, 0.25f);  // second frame after step(2)
    EXPECT_EQ(Log(), (Lines{"stepped"}));
    state_->Update(0.25f, 0.25f);
    EXPECT_EQ(Log(), Lines{});
    state_->FixedUpdate(0.02f);
    EXPECT_EQ(Log(), (Lines{"fixed"}));
    for (int i = 0; i < 3; ++i) state_->Update(0.25f, 0.25f);
    EXPECT_EQ(Log(), Lines{});  // the stopped routine never resumed

    auto r = state_->CallFunction("RoutinesTest.outside", {});
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE((*r)[0].AsBool());
    EXPECT_NE((*r)[1].AsString().find("must be called inside a routine"), std::string::npos);
    EXPECT_EQ(lua_gettop(state_->L()), 0);
}

TEST_F(BaseLibrary, ValueTypesBehaveLikeTheEngineOnes) {
    // A false assert raises a LuaError, which fails the test. Lerp with 2 must stop at the end
    // value, and the rotated vector is compared with a tolerance because sines and cosines are
    // rounded.
    state_->DoString(R"lua(
        local a, b = Vector3.New(1, 2, 3), Vector3(1, 0, 0)
        assert(a + b == Vector3.New(2, 2, 3) and (a - b).x == 0 and (a * 2).z == 6 and (2 * a).y == 4)
        assert(Vector3.Dot(a, b) == 1 and Vector3.Cross(b, Vector3.up) == Vector3.forward)
        assert(Vector3.zero == Vector3.New(0, 0, 0) and Vector3.one.magnitude == math.sqrt(3))
        assert(tostring(Vector2.New(1, 2)) == "(1.00, 2.00)")
        assert(Vector2.Lerp(Vector2.zero, Vector2.one, 2) == Vector2.one)
        assert(Color.red == Color.New(1, 0, 0, 1) and Color.New(1, 1, 1).a == 1)
        local q = Quaternion.Euler(0, 90, 0)
        local v = q * Vector3.forward
        assert(math.abs(v.x - 1) < 1e-6 and math.abs(v.z) < 1e-6)
        assert(Quaternion.identity * Quaternion.identity == Quaternion.identity))lua");
}

}  // namespace
}  // namespace brevin

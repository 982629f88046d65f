/*
 * Checks calling the methods of a Lua table by name from native code. CallerOf wraps a global
 * table; Call looks its name up each time and returns whether there was a function to call, while
 * Tick calls the method named at construction and reports nothing. The kPanel script logs its
 * calls, and its Log function returns the joined entries and empties the log, so order and absence
 * both show. Errors in a look-up or in the called function arrive as LuaError.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/Class.h"
#include "brevin/core/state/CallDepth.h"
#include "brevin/core/state/LuaTableCaller.h"

namespace brevin {
namespace {

LuaTableCaller CallerOf(State& state, const char* global, const char* tick = "Update") {
    return LuaTableCaller(state.GetValue(global).AsRef(), tick);
}

// A class table as scripts write them: methods found through the metatable,
// with a log of what was called.
constexpr char kPanel[] = R"(
    LOG = {}
    Panel = {}
    Panel.__index = Panel
    function Panel:Update() LOG[#LOG + 1] = 'Update:' .. self.name end
    function Panel:Pause(flag, n) LOG[#LOG + 1] = 'Pause:' .. tostring(flag) .. ':' .. tostring(n) end
    function Panel:Fail() error('the panel failed') end
    panel = setmetatable({name = 'p', notAFunction = 3}, Panel)
    function Log() local s = table.concat(LOG, ',') LOG = {} return s end
)";

TEST(LuaTableCaller, CallsByNameOnlyWhatTheTableHas) {
    auto state = test::StateWith(nullptr);
    state->DoString(kPanel);
    const LuaTableCaller panel = CallerOf(*state, "panel");
    EXPECT_TRUE(panel.Call("Pause", true, 2));
    EXPECT_FALSE(panel.Call("Missing"));
    // The field exists but holds the number 3, and a value that is not a function counts as
    // missing.
    EXPECT_FALSE(panel.Call("notAFunction"));
    panel.Tick();
    // A function added later is found; one removed is no call.
    state->DoString("function panel:Late() LOG[#LOG + 1] = 'Late' end Panel.Update = nil");
    EXPECT_TRUE(panel.Call("Late"));
    // Update has been removed, so this Tick does nothing and the log below holds a single Update
    // entry.
    panel.Tick();
    EXPECT_EQ(state->GetFunction("Log").Call<std::string>(), "Pause:true:2,Update:p,Late");
}

TEST(LuaTableCaller, ALuaErrorComesBackWithItsTraceback) {
    auto state = test::StateWith(nullptr);
    state->DoString(kPanel);
    const LuaTableCaller panel = CallerOf(*state, "panel");
    try {
        panel.Call("Fail");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("the panel failed"), std::string::npos) << text;
        EXPECT_NE(text.find("stack traceback"), std::string::npos) << text;
    }
    // An erroring look-up is a Lua error too, not a jump over native frames.
    state->DoString("broken = setmetatable({}, {__index = function() error('no look-ups here') end})");
    // The table itself is fine, so construction succeeds; its __index function fails once a name
    // is looked up.
    const LuaTableCaller broken = CallerOf(*state, "broken");
    EXPECT_THROW(broken.Call("Anything"), LuaError);
    EXPECT_THROW(broken.Tick(), LuaError);
    // The call depth has to return to zero also when a call is left by an exception.
    EXPECT_EQ(CallDepth::Current(), 0);
}

TEST(LuaTableCaller, NotATableIsRefusedAndAReleasedOneCallsNothing) {
    auto state = test::StateWith(nullptr);
    state->DoString("number = 3");
    // Both a number and a missing global are refused at construction, with std::invalid_argument
    // and not LuaError.
    EXPECT_THROW(CallerOf(*state, "number"), std::invalid_argument);
    EXPECT_THROW(CallerOf(*state, "absent"), std::invalid_argument);
    state->DoString(kPanel);
    LuaTableCaller panel = CallerOf(*state, "panel");
    panel.Release();
    EXPECT_FALSE(panel.IsValid());
    EXPECT_FALSE(panel.Call("Pause"));
    panel.Tick();
    EXPECT_EQ(state->GetFunction("Log").Call<std::string>(), "");
}

struct Relay {
    LuaTableCaller target;
    void Set(LuaRef t) { target = LuaTableCaller(std::move(t), "Update"); }
    // The result of Call is ignored, so a name the table lacks is passed over silently.
    void Forward(const std::string& name) const { target.Call(name.c_str()); }
};

TEST(LuaTableCaller, RecursionThroughNativeCodeStopsAtTheCallDepthLimit) {
    auto state = test::StateWith(nullptr);
    Class<Relay>(*state, "", "Relay").Ctor<>().Method("Set", &Relay::Set).Method("Forward", &Relay::Forward);
    state->DoString(R"(
        relay = Relay.New()
        depth = 0
        echo = {}
        function echo:Again() depth = depth + 1 relay:Forward('Again') end
        relay:Set(echo)
        function Deep() local ok, e = pcall(relay.Forward, relay, 'Again') return ok, tostring(e) end
    )");
    const auto [ok, error] = state->GetFunction("Deep").Call<std::tuple<bool, std::string>>();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("stack overflow"), std::string::npos) << error;
    // Each Lua entry adds one to depth and goes through native code to reach the next, so the
    // count cannot pass the limit.
    EXPECT_LE(state->GetValue("depth").AsNumber(), CallDepth::kLimit);
    EXPECT_EQ(CallDepth::Current(), 0);
}

}  // namespace
}  // namespace brevin

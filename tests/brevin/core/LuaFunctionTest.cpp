/*
 * Exercises Lua functions held by native code: calling them later, dropping them on this or
 * another thread, receiving errors and typed results, and outliving the state. All tests but the
 * last start from MakeState, whose callbacks_test script supplies the CallbacksTest functions and
 * can wire script functions into a bound Button. Dropping a function only queues its registry
 * reference; ReleaseDropped on the main thread frees it, so reference counts are read after that
 * call. The last test binds a Bouncer to recurse through native frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/Class.h"

namespace callbacks_test {

struct Button {
    // Two ways of holding a script function: handler is the reference itself and can be copied or
    // released, while notifier hides one inside a std::function and lets it go when it is assigned
    // nullptr.
    brevin::LuaFunction handler;
    std::function<void(int)> notifier;
    void SetHandler(brevin::LuaFunction f) { handler = std::move(f); }
    void SetNotifier(std::function<void(int)> f) { notifier = std::move(f); }
};

}  // namespace callbacks_test

namespace brevin {
namespace {

using callbacks_test::Button;

// Binds Button and then runs the script, so the CallbacksTest table that the tests look functions
// up in exists on return.
std::unique_ptr<State> MakeState() {
    auto state = test::StateWith(nullptr);
    Class<Button>(*state, "", "Button")
        .Method("SetHandler", &Button::SetHandler)
        .Method("SetNotifier", &Button::SetNotifier);
    state->DoFile("callbacks_test");
    return state;
}

TEST(LuaFunction, StoredCallbackIsCalledLaterAndReleased) {
    auto state = MakeState();
    Button button;
    state->GetFunction("CallbacksTest.wire").Call(&button);
    ASSERT_TRUE(button.handler.IsValid());
    state->ReleaseDropped();                // the looked-up "wire" function, dropped after the call
    EXPECT_EQ(state->LiveReferences(), 2);  // the handler and the notifier's function

    // The results 1 and 2 show that state kept on the Lua side survives between two calls through
    // the same reference.
    EXPECT_EQ(button.handler.Call<int>(std::string("first")), 1);
    EXPECT_EQ(button.handler.Call<int>(std::string("second")), 2);
    button.notifier(7);
    EXPECT_EQ(state->GetValue("CallbacksTest.notified").AsNumber(), 7.0);

    // Released functions are refused; their slots go in the release step.
    LuaFunction copy = button.handler;
    // Copies share one reference: releasing the handler leaves the copy valid, and only the last
    // release gives the reference up.
    button.handler.Release();
    EXPECT_TRUE(copy.IsValid());
    copy.Release();
    EXPECT_THROW(copy.Call(), LuaError);
    button.notifier = nullptr;
    // Dropped references still count as live until ReleaseDropped runs, which returns how many it
    // freed: here the handler and the notifier's function.
    EXPECT_EQ(state->LiveReferences(), 2);
    EXPECT_EQ(state->ReleaseDropped(), 2);
    EXPECT_EQ(state->LiveReferences(), 0);
    EXPECT_EQ(lua_gettop(state->L()), 0);
}

TEST(LuaFunction, DropFromAnotherThreadIsQueuedForTheMainThread) {
    auto state = MakeState();
    LuaFunction f = state->GetFunction("CallbacksTest.double");
    ASSERT_TRUE(f.IsValid());
    // Moving f into the lambda leaves the worker as the sole holder, so its release is the last
    // one.
    std::thread worker([g = std::move(f)]() mutable {
        try {
            g.Call<int>(1);
            // ADD_FAILURE records the failure and goes on, so the release below still runs; FAIL
            // would return from the lambda first.
            ADD_FAILURE() << "a worker thread entered Lua";
        } catch (const LuaError& e) {
            EXPECT_STREQ(e.what(), "Lua can only be entered from the main thread");
        }
        g.Release();
    });
    worker.join();
    // The join comes first, so the worker's drop is already in the queue when it is counted.
    EXPECT_EQ(state->core()->PendingDrops(), 1u);
    EXPECT_EQ(state->ReleaseDropped(), 1);
    EXPECT_EQ(state->LiveReferences(), 0);
}

TEST(LuaFunction, LuaErrorReachesNativeCodeWithItsTraceback) {
    auto state = MakeState();
    LuaFunction f = state->GetFunction("CallbacksTest.failing");
    try {
        f.Call(std::string("bad input"));
        FAIL() << "expected a LuaError";
    } catch (const LuaError& e) {
        // The expected text contains the script's name and line number, so shifting lines in
        // callbacks_test.lua breaks this check.
        EXPECT_NE(e.message().find("callbacks_test.lua:13: callback failed: bad input"), std::string::npos)
            << e.message();
        // rfind with position 0 can match only at the start, so the traceback has to begin with
        // this header.
        EXPECT_EQ(e.traceback().rfind("stack traceback:", 0), 0u) << e.traceback();
        EXPECT_NE(e.traceback().find("in function 'explode'"), std::string::npos) << e.traceback();
    }
    // The state goes on.
    EXPECT_EQ(state->GetFunction("CallbacksTest.double").Call<int>(4), 8);
    EXPECT_EQ(lua_gettop(state->L()), 0);
}

TEST(LuaFunction, DelegateFactoryAndResults) {
    auto state = MakeState();
    auto twice = MakeDelegate<int(int)>(state->GetFunction("CallbacksTest.double"));
    EXPECT_EQ(twice(21), 42);
    // An empty function gives an empty delegate that tests false, so callers can check it before
    // calling.
    EXPECT_FALSE(MakeDelegate<void()>(LuaFunction()));
    state->DoString("function CallbacksTest.pair(a) return a, a .. '!' end");
    auto [a, b] = state->GetFunction("CallbacksTest.pair")
                      .Call<std::tuple<std::string, std::string>>(std::string("hey"));
    EXPECT_EQ(a, "hey");
    EXPECT_EQ(b, "hey!");
    // A result of the wrong type is an error, and the stack stays balanced.
    LuaFunction pair = state->GetFunction("CallbacksTest.pair");
    EXPECT_THROW(pair.Call<int>(std::string("x")), LuaError);
    try {
        // The first result "x" converts, the second is "x!" and cannot become an int, so the
        // message names result #2.
        pair.Call<std::tuple<std::string, int>>(std::string("x"));
        ADD_FAILURE() << "expected a LuaError";
    } catch (const LuaError& e) {
        EXPECT_STREQ(e.what(), "bad result #2 of a Lua function (number expected, got string)");
    }
    EXPECT_EQ(lua_gettop(state->L()), 0);
}

// Registry slots holding something other than a number (freed slots hold the
// next free slot's number).
int HeldRegistrySlots(lua_State* L) {
    int held = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        // Only types are looked at: converting a key to a string in place would confuse lua_next.
        if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) != LUA_TNUMBER) ++held;
        // Pops the value but keeps the key, which lua_next needs to find the next entry.
        lua_pop(L, 1);
    }
    return held;
}

TEST(LuaFunction, NoReferenceOutlivesItsUsers) {
    auto state = MakeState();
    lua_State* L = state->L();
    // Taken after the script has loaded, so only slots added by the test itself can raise the
    // count.
    int baseline = HeldRegistrySlots(L);
    {
        Button button;
        state->GetFunction("CallbacksTest.wire").Call(&button);
        for (int i = 0; i < 10; ++i) {
            button.handler.Call<int>(std::string("x"));
            state->CallFunction("CallbacksTest.double", {Value(i)});
            // Each round makes and drops a delegate; if drops were lost, ten rounds would leave a
            // visible surplus of slots.
            auto delegate = MakeDelegate<int(int)>(state->GetFunction("CallbacksTest.double"));
            delegate(i);
        }
        EXPECT_GT(HeldRegistrySlots(L), baseline);
    }
    // The button is gone by now, but its two references are merely queued until this call.
    state->ReleaseDropped();
    EXPECT_EQ(state->LiveReferences(), 0);
    EXPECT_EQ(HeldRegistrySlots(L), baseline);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST(LuaFunction, StateCloseInvalidatesWhatNativeCodeStillHolds) {
    // Declared outside the inner scope so that it outlives the state.
    Button button;
    {
        auto state = MakeState();
        state->GetFunction("CallbacksTest.wire").Call(&button);
        ASSERT_TRUE(button.handler.IsValid());
    }
    EXPECT_FALSE(button.handler.IsValid());
    EXPECT_THROW(button.handler.Call<int>(std::string("late")), LuaError);
    // The std::function is not empty, so the call goes through to the dead reference and gives a
    // LuaError instead of std::bad_function_call.
    EXPECT_THROW(button.notifier(1), LuaError);
    button.handler.Release();  // dropping after the close is harmless
}

}  // namespace
}  // namespace brevin

namespace brevin {
namespace {

struct Bouncer {
    LuaFunction back;
    void Set(LuaFunction f) { back = std::move(f); }
    int Bounce(int n) const { return back.Call<int>(n); }
};

// Recursion that passes through native code each level ends in the same catchable error as
// deep pure-Lua recursion, instead of exhausting the C stack.
TEST(LuaFunction, RecursionThroughNativeCodeEndsInAStackOverflowError) {
    auto state = test::StateWith(nullptr);
    Class<Bouncer>(*state, "", "Bouncer")
        .Ctor<>()
        .Method("Set", &Bouncer::Set)
        .Method("Bounce", &Bouncer::Bounce);
    // The script function calls Bounce with n + 1 and Bounce calls the function again, with no end
    // condition, so only the depth limit can stop it.
    state->DoString(R"(
        b = Bouncer.New()
        b:Set(function(n) return b:Bounce(n + 1) end)
        function Deep() local ok, e = pcall(b.Bounce, b, 0) return ok, tostring(e) end
    )");
    const auto [ok, error] = state->GetFunction("Deep").Call<std::tuple<bool, std::string>>();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("stack overflow"), std::string::npos) << error;
    EXPECT_EQ(CallDepth::Current(), 0);
    // The count is back to zero: ordinary calls work as before.
    state->DoString("b:Set(function(n) return n * 2 end)");
    using Outcome = std::tuple<bool, std::string>;
    // Bounce(0) now reaches a function that returns 0 * 2, so pcall gives true and the result 0,
    // turned into text.
    EXPECT_EQ(state->GetFunction("Deep").Call<Outcome>(), Outcome(true, "0"));
}

}  // namespace
}  // namespace brevin

// TweenManager's value tweens as scripts call them.
#include "ui/motion/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brevin/core/state/LuaError.h"
#include "brevin/core/state/State.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/core/Debug.h"
#include "framework/values/ValuesLua.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "ui/motion/MotionLua.h"

namespace {

// Runs scripts in a Lua state and reads back what they noted. Callbacks write to the Lua table LOG
// through Note, the player moves time, and TakeLog returns the notes in the order in which they
// were made.
class TweenManagerLuaTest : public ::testing::Test {
protected:
    // The bindings are registered before Start, and the helper script runs after it, once the
    // state can execute code.
    void SetUp() override {
        brevin::RegisterEngine(state_);
        brevin::RegisterEngineUi(state_);
        Ostrel::Framework::RegisterValuesLua(state_);
        RegisterMotionLua(state_);
        state_.Start();
        // Note stores text, so the expected logs depend on how Lua prints a number: 5 and not 5.0.
        Run("LOG = {}; function Note(s) LOG[#LOG + 1] = tostring(s) end");
    }
    void Run(const std::string& code) { state_.DoString(code); }
    // Passes the result through a global, as DoString's own result is not used. tostring turns it
    // into text first, so nil and booleans arrive as "nil", "true" or "false".
    std::string Eval(const std::string& expr) {
        state_.DoString("__probe = tostring(" + expr + ")");
        return state_.GetValue("__probe").AsString();
    }
    // Reading also empties the log, so each check sees only what was noted since the one before.
    std::string TakeLog() {
        const std::string log = Eval("table.concat(LOG, ',')");
        Run("LOG = {}");
        return log;
    }

    // Declared before the state and so destroyed after it: the player outlives the scripts.
    testsupport::SteppedPlayer player_;
    brevin::State state_;
};

TEST_F(TweenManagerLuaTest, EachArgumentFormFromFourToSevenRunsItsValueToTheTarget) {
    struct Case {
        const char* call;
        const char* log;  // the process values per 0.25 s frame, then the completions
    };
    // The start value is never reported: the first note is the value after one frame. Without an
    // ease argument the run is linear, 2.5 per frame from 0 to 10.
    const Case cases[] = {
        {"TweenManager.Tavrel(0, 10, 1, function(v) Note(v) end)", "2.5,5,7.5,10"},
        {"TweenManager.Tavrel(0, 10, 1, function(v) Note(v) end, function() Note('done') end)",
         "2.5,5,7.5,10,done"},
        {"TweenManager.Tavrel(0, 10, 1, function(v) Note(v) end, nil, Ease.InQuad)", "0.625,2.5,5.625,10"},
        {"TweenManager.Tavrel(0, 10, 1, nil, function() Note('a') end, Ease.Linear, function() Note('b') "
         "end)",
         "a,b"},
        {"TweenManager.Tavrel(Vector2.New(0, 4), Vector2.New(4, 0), 1, function(v) Note(v.x .. '/' .. v.y) "
         "end)",
         "1/3,2/2,3/1,4/0"},
        {"TweenManager.Tavrel(Vector3.New(0, 0, 8), Vector3.zero, 1, function(v) Note(v.z) end)", "6,4,2,0"},
        {"TweenManager.Tavrel(Vector4.New(0, 0, 0, 0), Vector4.New(1, 2, 3, 4), 1, function(v) Note(v.w) "
         "end)",
         "1,2,3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Run(std::string("T = ") + c.call);
        EXPECT_EQ(Eval("T ~= nil"), "true");
        // Six frames are 1.5 s for a tween of 1 s. The two extra frames show that nothing is noted
        // twice or after the end.
        player_.StepFrames(6, 0.25);
        EXPECT_EQ(TakeLog(), c.log);
    }
}

TEST_F(TweenManagerLuaTest, CallsThatFitNoFormFailWithTheMethodsName) {
    // Too few and too many arguments, mixed value types, and wrong types for the duration,
    // callback and ease. Strings that look like numbers are refused too, not converted.
    const char* calls[] = {
        "TweenManager.Tavrel(0, 10, 1)",
        "TweenManager.Tavrel(0, 10, 1, nil, nil, 0, nil, 5)",
        "TweenManager.Tavrel(0, Vector3.zero, 1, nil)",
        "TweenManager.Tavrel(Vector2.New(1, 1), Vector3.zero, 1, nil)",
        "TweenManager.Tavrel('0', '10', 1, nil)",
        "TweenManager.Tavrel(0, 10, 'long', nil)",
        "TweenManager.Tavrel(0, 10, 1, 'not a function')",
        "TweenManager.Tavrel(0, 10, 1, nil, nil, 'InQuad')",
        "TweenManager.TavrelDouble(BigNum.New(1), BigNum.New(2), 1, nil)",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        // pcall keeps the failure inside Lua, so both the outcome and the message can be read as
        // globals.
        Run(std::string("OK, ERR = pcall(function() return ") + call + " end)");
        EXPECT_EQ(Eval("OK"), "false");
        // The message names DoTween for both entry points, with no script position in front, and
        // is compared whole.
        EXPECT_EQ(Eval("ERR"), "invalid arguments to method: TweenManager.DoTween");
    }
}

TEST_F(TweenManagerLuaTest, CompleteRunsBeforeCompleteOneAndAKilledTweenCallsNeither) {
    Run("A = TweenManager.Tavrel(0, 1, 0.5, nil, function() Note('complete') end, nil,"
        " function() Note('complete1') end)");
    Run("B = TweenManager.Tavrel(0, 1, 0.5, function(v) Note('b') end, function() Note('killed?') end)");
    player_.Step(0.25);
    // B has run for one of its two frames, so exactly one "b" is noted. Its later value and its
    // completion must not follow.
    Run("B:Kill()");
    player_.StepFrames(3, 0.25);
    EXPECT_EQ(TakeLog(), "b,complete,complete1");
    // TavrelDouble takes the double form and does nothing.
    Run("R = TweenManager.TavrelDouble(0, 1, 0.5, function() Note('never') end)");
    // Plain numbers are accepted here without an error, unlike the BigNum arguments in the table
    // of failing calls.
    player_.StepFrames(3, 0.25);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(Eval("R"), "nil");
}

TEST_F(TweenManagerLuaTest, ABigNumRunsAsADoubleAndEachStepIsANewBigNum) {
    // Beyond 2^53 the double keeps only its leading digits.
    Run("S = BigNum.New('100000000000000000001'); E = BigNum.New('300000000000000000001')");
    // Each quarter adds 2 x 10^20 / 4 = 5 x 10^19, and the final 1 of S and E is lost on the way
    // through the double.
    Run("TweenManager.Tavrel(S, E, 1, function(v) Note(v:ToString()); LAST = v end)");
    player_.StepFrames(4, 0.25);
    EXPECT_EQ(TakeLog(),
              "150000000000000000000,200000000000000000000,250000000000000000000,"
              "300000000000000000000");
    EXPECT_EQ(Eval("S:ToString()"), "100000000000000000001");  // the start value is unchanged
    // Even the last step is not the E that was passed in: it is another object, and it lacks E's
    // final 1.
    EXPECT_EQ(Eval("LAST == E"), "false");
}

TEST_F(TweenManagerLuaTest, AnEaseNumberThatNamesNoEaseFallsBackToTheDefaultWithAWarning) {
    testsupport::QuietLog quiet;
    // Must exist before the call, so that it sees the warning.
    engine::LogCapture capture;
    Run("TweenManager.Tavrel(0, 10, 1, function(v) Note(v) end, nil, 99)");
    player_.StepFrames(4, 0.25);
    // An unknown number doesn't behave like a missing one: leaving the ease out runs linear, while
    // 99 gives 4.375 after the first quarter.
    EXPECT_EQ(TakeLog(), "4.375,7.5,9.375,10");  // OutQuad
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "names no ease"));
    // Scripts use their own numbering. OutQuad is 5 here but 2 in CurveUtils::EaseType, so the two
    // sets of numbers can't be exchanged.
    EXPECT_EQ(Eval("Ease.Linear .. ',' .. Ease.OutQuad .. ',' .. Ease.InOutCubic .. ',' .. Ease.InOutBounce"),
              "0,5,9,30");
}

}  // namespace

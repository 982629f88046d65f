#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/routine/Timer.h"
#include "support/QuietLog.h"

struct TimerTestAccess {
    static void SetCount(Timer& t, int count) { t._count = count; }
    static size_t PoolSize(const Timer& t) { return t.poolDic.size(); }
    static size_t Running(const Timer& t) { return t.timeList.size(); }
};

namespace {

// Pumps `calls` times and returns, per timer name, the pump calls (1-based)
// in which it fired.
class TimerTest : public ::testing::Test {
protected:
    int AddNamed(const std::string& name, float duration, int times) {
        return timer.AddC(duration, times, [this, name](const Timer::Params&) {
            fired.push_back({name, call});
        });
    }
    void Pump(int calls) {
        for (int i = 0; i < calls; ++i) {
            ++call;
            timer.FixedUpdate();
        }
    }
    std::vector<int> CallsOf(const std::string& name) const {
        std::vector<int> out;
        for (const auto& f : fired)
            if (f.name == name) out.push_back(f.call);
        return out;
    }

    struct Firing {
        std::string name;
        int call;
    };
    Timer timer;
    std::vector<Firing> fired;
    int call = 0;
};

TEST_F(TimerTest, FiresOnEveryOtherCallByTheFixedStep) {
    // 0.04 s with 0.02 s steps: joins at call 2 (0.02 gathered), fires at
    // call 4 and then every 4th call.
    AddNamed("t", 0.04f, 0);
    Pump(12);
    EXPECT_EQ(CallsOf("t"), (std::vector<int>{4, 8, 12}));
}

TEST_F(TimerTest, PeriodsCompareInSinglePrecision) {
    // Five steps of 0.02f sum to just under 0.1f, so 0.1 fires at the 6th
    // acting call (pump call 12); the remainder 0.02 carries over.
    AddNamed("t", 0.1f, 0);
    Pump(22);
    EXPECT_EQ(CallsOf("t"), (std::vector<int>{12, 22}));
}

TEST_F(TimerTest, RepeatCountsAndZeroDurations) {
    AddNamed("three", 0.02f, 3);
    AddNamed("endless", 0.02f, 0);
    AddNamed("zero", 0.0f, 2);
    AddNamed("negative", -1.0f, 0);
    Pump(20);
    EXPECT_EQ(CallsOf("three"), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(CallsOf("endless").size(), 10u);
    EXPECT_EQ(CallsOf("zero"), (std::vector<int>{2, 4}));
    EXPECT_EQ(CallsOf("negative").size(), 10u);
}

TEST_F(TimerTest, NewestFiresFirstWithinOneActingCall) {
    AddNamed("old", 0.02f, 1);
    AddNamed("new", 0.02f, 1);
    Pump(2);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "new");
    EXPECT_EQ(fired[1].name, "old");
}

TEST_F(TimerTest, RemoveTakesEffectAtTheNextActingCall) {
    const int early = AddNamed("early", 0.02f, 0);
    timer.Remove(early);  // same interval as its Add: never fires
    const int running = AddNamed("running", 0.02f, 0);
    Pump(4);
    timer.Remove(running);
    timer.Remove(12345);  // not running: ignored
    Pump(4);
    EXPECT_TRUE(CallsOf("early").empty());
    EXPECT_EQ(CallsOf("running"), (std::vector<int>{2, 4}));
}

TEST_F(TimerTest, DisposeStopsRunningTimersButNotOnesAddedSince) {
    AddNamed("running", 0.02f, 0);
    Pump(2);
    AddNamed("waiting", 0.02f, 0);
    timer.Dispose();
    Pump(4);
    EXPECT_EQ(CallsOf("running"), (std::vector<int>{2}));
    EXPECT_EQ(CallsOf("waiting"), (std::vector<int>{4, 6}));
}

TEST_F(TimerTest, IdsRunUpAndWrapSkippingTheLargestInt) {
    EXPECT_EQ(timer.AddC(1.0f, 1, nullptr), INT_MIN + 1);
    EXPECT_EQ(timer.AddC(1.0f, 1, nullptr), INT_MIN + 2);
    TimerTestAccess::SetCount(timer, INT_MAX - 2);
    EXPECT_EQ(timer.AddC(1.0f, 1, nullptr), INT_MAX - 1);
    EXPECT_EQ(timer.AddC(1.0f, 1, nullptr), INT_MIN);
    EXPECT_EQ(timer.AddC(1.0f, 1, nullptr), INT_MIN + 1);
}

TEST_F(TimerTest, EntriesOfFinishedAndRemovedTimersAreReused) {
    AddNamed("a", 0.02f, 1);
    const int b = AddNamed("b", 0.02f, 0);
    Pump(2);  // a finishes
    timer.Remove(b);
    Pump(2);  // b removed
    EXPECT_EQ(TimerTestAccess::PoolSize(timer), 2u);
    AddNamed("c", 0.02f, 1);
    AddNamed("d", 0.02f, 1);
    EXPECT_EQ(TimerTestAccess::PoolSize(timer), 2u);
    // Entries dropped by Dispose stay in use.
    Pump(1);
    AddNamed("e", 0.02f, 0);
    Pump(1);
    timer.Dispose();
    AddNamed("f", 0.02f, 1);
    EXPECT_EQ(TimerTestAccess::PoolSize(timer), 3u);
    Pump(2);
    EXPECT_EQ(CallsOf("c"), (std::vector<int>{6}));
    EXPECT_EQ(CallsOf("f"), (std::vector<int>{8}));
}

TEST_F(TimerTest, NativeCallbackReceivesTheParameters) {
    std::vector<std::string> seen;
    timer.AddC(
        0.02f, 1,
        [&seen](const Timer::Params& p) {
            ASSERT_TRUE(p.has_value());
            for (const auto& v : *p)
                seen.push_back(v.IsString() ? v.AsString() : std::to_string(v.AsNumber()));
        },
        std::vector<brevin::Value>{"x", 2});
    bool sawNone = false;
    timer.AddC(0.02f, 1, [&sawNone](const Timer::Params& p) { sawNone = !p.has_value(); });
    Pump(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"x", std::to_string(2.0)}));
    EXPECT_TRUE(sawNone);
}

TEST_F(TimerTest, AFailingCallbackStopsOnlyItsOwnTimer) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    std::vector<std::string> errors;
    timer.onError = [&errors](const std::string& e) { errors.push_back(e); };
    AddNamed("good", 0.02f, 0);
    int badCalls = 0;
    timer.AddC(0.02f, 0, [&badCalls](const Timer::Params&) {
        ++badCalls;
        throw std::runtime_error("broken");
    });
    Pump(6);
    EXPECT_EQ(badCalls, 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"CTimer Error :broken"}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_EQ(CallsOf("good"), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(TimerTestAccess::Running(timer), 1u);
}

TEST_F(TimerTest, CallbacksThatAddRemoveOrDispose) {
    // A timer added by a callback joins at the next acting call; a callback
    // that disposes mid-walk ends the walk safely.
    int added = 0;
    timer.AddC(0.02f, 1, [this, &added](const Timer::Params&) { added = AddNamed("child", 0.02f, 1); });
    Pump(2);
    EXPECT_TRUE(CallsOf("child").empty());
    Pump(2);
    EXPECT_EQ(CallsOf("child"), (std::vector<int>{4}));

    AddNamed("older", 0.02f, 0);
    timer.AddC(0.02f, 0, [this](const Timer::Params&) { timer.Dispose(); });
    Pump(4);
    EXPECT_TRUE(CallsOf("older").empty());
    EXPECT_EQ(TimerTestAccess::Running(timer), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/SystemTimer.h"
#include "framework/RecordingLogSink.h"
#include "framework/timers/Timer.h"
#include "support/BlockingQueue.h"
#include "support/TimersTestAccess.h"

namespace {

using Ostrel::Framework::Timer;
using Ostrel::Framework::TimerTestAccess;

class CountedTimerManual : public ::testing::Test {
protected:
    void SetUp() override { engine::SystemTimer::SetThreadsEnabled(false); }
    void TearDown() override { engine::SystemTimer::SetThreadsEnabled(true); }
};

TEST_F(CountedTimerManual, ACountedTimerTicksItsCountThenCompletesOnceAndStops) {
    Timer timer(500, 3);
    int ticks = 0;
    int completes = 0;
    timer.add_timerEvent([&] { ++ticks; });
    timer.add_completeEvent([&] { ++completes; });
    timer.M_start();
    EXPECT_TRUE(timer.Running());
    for (int i = 0; i < 5; ++i) TimerTestAccess::Tick(timer);  // the last two find it stopped
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(timer.CurrentCount(), 3);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Delay(), 500);
    EXPECT_EQ(timer.RepeatCount(), 3);

    timer.M_start();  // without a reset: stops again after the next tick
    TimerTestAccess::Tick(timer);
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(completes, 2);
    timer.M_reset();
    EXPECT_EQ(timer.CurrentCount(), 0);
}

TEST_F(CountedTimerManual, WithoutACountItTicksUntilStoppedAndNeverCompletes) {
    Timer timer(500);
    EXPECT_EQ(timer.RepeatCount(), -1);
    int ticks = 0;
    int completes = 0;
    timer.add_timerEvent([&] { ++ticks; });
    timer.add_completeEvent([&] { ++completes; });
    timer.M_start();
    for (int i = 0; i < 50; ++i) TimerTestAccess::Tick(timer);
    EXPECT_TRUE(timer.Running());
    timer.M_stop();
    EXPECT_FALSE(TimerTestAccess::Tick(timer));
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(completes, 0);
}

TEST_F(CountedTimerManual, HandlersComeAndGoByIdentityAndAStartNeedsOne) {
    testsupport::RecordingLogSink log;
    Timer timer(10, 2);
    timer.M_start();
    EXPECT_EQ(log.errors(), std::vector<std::string>{"_timerEvent is null!"});
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(TimerTestAccess::TimerStarted(timer));

    std::vector<std::string> calls;
    Timer::TimerEventHandler a = [&] { calls.emplace_back("a"); };
    Timer::TimerEventHandler b = [&] { calls.emplace_back("b"); };
    timer.add_timerEvent(a);
    timer.remove_timerEvent(b);  // never added: nothing changes
    timer.add_timerEvent(b);
    timer.add_timerEvent(a);
    timer.remove_timerEvent(a);  // one entry at a time
    timer.M_start();
    TimerTestAccess::Tick(timer);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(CountedTimerManual, StartAfterDisposeIsAnError) {
    Timer timer(10);
    timer.add_timerEvent([] {});
    timer.M_dispose();
    EXPECT_THROW(timer.M_start(), std::logic_error);
    EXPECT_FALSE(timer.Running());
}

// A real worker thread per timer: a counted timer stops itself from its own
// tick (without joining its own thread), and another disposes itself there.
TEST(CountedTimerThreaded, TimersStopAndDisposeThemselvesFromTheirOwnTick) {
    engine::SystemTimer::SetThreadsEnabled(true);
    testsupport::BlockingQueue<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> onWorker{true};

    Timer counted(1, 3);
    counted.add_timerEvent([&] {
        if (std::this_thread::get_id() == mainThread) onWorker = false;
    });
    counted.add_completeEvent([&] { events.Push("counted complete"); });
    Timer self(1);
    self.add_timerEvent([&] {
        self.M_dispose();
        events.Push("self disposed");
    });
    counted.M_start();
    self.M_start();
    std::vector<std::string> got;
    for (int i = 0; i < 2; ++i) {
        auto e = events.Pop();
        ASSERT_TRUE(e.has_value());
        got.push_back(*e);
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"counted complete", "self disposed"}));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(counted.CurrentCount(), 3);
    EXPECT_FALSE(counted.Running());
    EXPECT_THROW(self.M_start(), std::logic_error);
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

#include "engine/time/SystemTimer.h"
#include "framework/timers/CountDownUtil.h"
#include "support/TimersTestAccess.h"
#include "support/WaitUntil.h"

namespace {

using Ostrel::Framework::CountDownTestAccess;
using Ostrel::Framework::CountDownUtil;

// Ticks come only from the test.
class CountDownManual : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SystemTimer::SetThreadsEnabled(false);
        CountDownTestAccess::Reset();
    }
    void TearDown() override {
        CountDownTestAccess::Reset();
        engine::SystemTimer::SetThreadsEnabled(true);
    }
};

TEST_F(CountDownManual, CountdownsGoDownOncePerTickAndTheLastStopsTheTimer) {
    EXPECT_FALSE(CountDownTestAccess::Tick());  // not started before the first registration
    const int a = CountDownUtil::M_put(3);
    const int b = CountDownUtil::M_put(1);
    const int c = CountDownUtil::M_put(2);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 101);
    EXPECT_EQ(c, 102);
    EXPECT_TRUE(CountDownTestAccess::TimerStarted());
    EXPECT_EQ(CountDownUtil::M_get(a), 3);  // seen as N until the first tick

    ASSERT_TRUE(CountDownTestAccess::Tick());
    EXPECT_EQ(CountDownUtil::M_get(a), 2);
    EXPECT_EQ(CountDownUtil::M_get(b), 0);  // gone
    EXPECT_EQ(CountDownUtil::M_getValue(c), 1);
    EXPECT_EQ(CountDownTestAccess::Size(), 2u);

    CountDownTestAccess::Tick();
    CountDownTestAccess::Tick();
    EXPECT_EQ(CountDownTestAccess::Size(), 0u);
    EXPECT_FALSE(CountDownTestAccess::Running());
    EXPECT_FALSE(CountDownTestAccess::TimerStarted());
    EXPECT_FALSE(CountDownTestAccess::Tick());
}

TEST_F(CountDownManual, RegisterReplaceAndRemove) {
    CountDownUtil::M_register(7, 5);
    CountDownUtil::M_register(7, 2);  // replaces; the running timer goes on
    EXPECT_EQ(CountDownUtil::M_get(7), 2);
    EXPECT_TRUE(CountDownTestAccess::Running());
    CountDownUtil::M_register(8, 0);  // 0 or less: gone at the first tick
    CountDownUtil::M_register(10, std::numeric_limits<int>::min());
    CountDownUtil::M_replace(9, 4);
    CountDownUtil::M_replace(7, 3);
    CountDownTestAccess::Tick();
    EXPECT_EQ(CountDownUtil::M_get(7), 2);
    EXPECT_EQ(CountDownUtil::M_get(8), 0);
    EXPECT_EQ(CountDownUtil::M_get(10), 0);
    EXPECT_EQ(CountDownUtil::M_get(9), 3);
    CountDownUtil::M_remove(9);
    CountDownUtil::M_unregister(7);
    CountDownUtil::M_unregister(12345);  // not there: nothing
    EXPECT_EQ(CountDownTestAccess::Size(), 0u);
    CountDownTestAccess::Tick();  // the tick that finds the table empty stops the timer
    EXPECT_FALSE(CountDownTestAccess::TimerStarted());
}

// The system timer's own thread ticks every millisecond while this thread
// registers, reads and removes: every operation and the tick share the lock.
TEST(CountDownThreaded, RegistrationRacesTheWorkerThreadsTicks) {
    engine::SystemTimer::SetThreadsEnabled(true);
    CountDownTestAccess::Reset(1);
    std::vector<int> keys;
    long seen = 0;
    // Goes on until the worker has ticked at least five times meanwhile.
    const int sentinel = CountDownUtil::M_put(5);
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int round = 0; round < 3000 || CountDownUtil::M_get(sentinel) > 0; ++round) {
        ASSERT_LT(std::chrono::steady_clock::now(), guard);
        const int k = CountDownUtil::M_put(1 + round % 3);
        keys.push_back(k);
        seen += CountDownUtil::M_get(k);
        CountDownUtil::M_replace(k, 2);
        if (round % 2 == 0) CountDownUtil::M_unregister(keys[static_cast<std::size_t>(round / 2)]);
        CountDownUtil::M_register(5000 + round % 7, 3);
        seen += CountDownUtil::M_getValue(5000 + round % 5);
    }
    EXPECT_GT(seen, 0);
    // Everything counts down to nothing and the worker stops its timer.
    EXPECT_TRUE(testsupport::WaitUntil([] { return !CountDownTestAccess::Running(); }));
    EXPECT_EQ(CountDownTestAccess::Size(), 0u);
    EXPECT_FALSE(CountDownTestAccess::TimerStarted());
    CountDownTestAccess::Reset();
}

}  // namespace

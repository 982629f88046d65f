/*
 * Runs one-shot timers through a player that is stepped by hand and checks when their actions run,
 * what disposing a handle does and how a throwing action is contained. The frame lengths are
 * passed in explicitly, so the due frame can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Disposable.h"
#include "engine/time/GameTimer.h"
#include "engine/time/Time.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameTimer;

TEST(GameTimer, FiresOnceWhenGameTimeHasComeAndNotBefore) {
    testsupport::SteppedPlayer player;
    std::vector<int> fired;
    GameTimer::Once(1.0f, [&] { fired.push_back(engine::Time::frameCount()); });
    // Quarter steps are exact in binary, so the total reaches 1.0 without rounding and the exact
    // frame number can be compared.
    player.StepFrames(4, 0.25);  // game time 1.0 after the fourth frame
    EXPECT_EQ(fired, std::vector<int>{4});
    player.StepFrames(10, 0.25);
    EXPECT_EQ(fired.size(), 1u);

    // Game time, not real time: half speed takes twice the frames.
    fired.clear();
    engine::Time::set_timeScale(0.5f);
    GameTimer::Once(0.5f, [&] { fired.push_back(engine::Time::frameCount()); });
    // At half speed a step adds 0.125 of game time: three give 0.375, short of 0.5, and the fourth
    // reaches it.
    player.StepFrames(3, 0.25);
    EXPECT_TRUE(fired.empty());
    player.Step(0.25);
    EXPECT_EQ(fired.size(), 1u);
}

TEST(GameTimer, DisposingCancelsItAndRunsTheHandlesActionOnce) {
    testsupport::SteppedPlayer player;
    int fired = 0;
    engine::Disposable handle = GameTimer::Once(0.5f, [&] { ++fired; });
    engine::Disposable copy = handle;
    player.Step(0.25);
    // Copies of a handle share one state, so disposing either cancels the timer for both.
    copy.Dispose();
    EXPECT_TRUE(handle.disposed());
    player.StepFrames(4, 0.25);
    EXPECT_EQ(fired, 0);
    handle.Dispose();  // again: nothing

    int disposals = 0;
    engine::Disposable d([&] { ++disposals; });
    d.Dispose();
    d.Dispose();
    EXPECT_EQ(disposals, 1);
    engine::Disposable empty;
    empty.Dispose();
    EXPECT_TRUE(empty.disposed());

    // Disposing after it fired does nothing.
    auto late = GameTimer::Once(0.0f, [&] { ++fired; });
    player.Step(0.02);
    late.Dispose();
    EXPECT_EQ(fired, 1);
}

TEST(GameTimer, AFailingActionIsLoggedAndTheFrameGoesOn) {
    testsupport::SteppedPlayer player;
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    int after = 0;
    GameTimer::Once(0.1f, [] { throw std::runtime_error("boom"); });
    GameTimer::Once(0.1f, [&] { ++after; });
    // Six steps make 0.12, past both delays.
    player.StepFrames(6, 0.02);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "GameTimer: boom"));
    EXPECT_EQ(after, 1);
}

}  // namespace

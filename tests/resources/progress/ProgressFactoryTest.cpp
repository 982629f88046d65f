#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "resources/progress/FakeProgress.h"
#include "resources/progress/NormalProgress.h"
#include "resources/progress/ProgressFactory.h"
#include "resources/progress/ValueFollowProgress.h"
#include "support/SteppedPlayer.h"

namespace {

using App::ProgressFactory;
using App::ProgressType;

class ProgressFactoryTest : public ::testing::Test {
protected:
    float now = 0.0f;
    ProgressFactory factory{[this] { return now; }};
};

TEST(Progress, SetProgressClampsAndIgnoresNegativeAndNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NormalProgress normal;
    normal.SetProgress(1.7f);
    EXPECT_EQ(normal.GetProgress(), 1.0f);
    normal.SetProgress(-0.2f);
    EXPECT_EQ(normal.GetProgress(), 1.0f);
    normal.SetProgress(nan);
    EXPECT_EQ(normal.GetProgress(), 1.0f);
    normal.SetProgress(0.25f);
    EXPECT_EQ(normal.GetProgress(), 0.25f);
    normal.Dispose();
    EXPECT_EQ(normal.GetProgress(), 0.0f);

    ValueFollowProgress follow;
    follow.SetProgress(0.3f);
    follow.SetProgress(0.2f);  // the target never goes back
    follow.SetProgress(nan);
    EXPECT_EQ(follow.realProgress, 0.3f);
    follow.SetProgress(4.0f);
    EXPECT_EQ(follow.realProgress, 1.0f);

    FakeProgress fake;
    fake.SetProgress(0.6f);
    fake.SetProgress(0.2f);  // the real value may go back
    EXPECT_EQ(fake.realProgress, 0.2f);
    fake.SetProgress(-1.0f);
    EXPECT_EQ(fake.realProgress, 0.2f);
}

TEST_F(ProgressFactoryTest, ValueFollowReachesOneOnItsHundredAndFirstStepAndLeaves) {
    auto p = factory.Create(ProgressType::ValueFollow);
    ASSERT_NE(p, nullptr);
    p->SetProgress(1.0f);
    for (int step = 1; step <= 100; ++step) {
        factory.FixedUpdate();
        ASSERT_LT(p->GetProgress(), 1.0f) << "step " << step;  // 100 single-precision steps stay below 1
    }
    EXPECT_EQ(factory.progressList().size(), 1u);
    factory.FixedUpdate();
    EXPECT_EQ(p->GetProgress(), 1.0f);
    EXPECT_TRUE(factory.progressList().empty());
}

TEST_F(ProgressFactoryTest, ValueFollowStopsAtItsTargetAndFollowsALaterOne) {
    auto p = std::static_pointer_cast<ValueFollowProgress>(factory.Create(ProgressType::ValueFollow));
    p->SetParams(0.25f);
    p->SetProgress(0.6f);
    const float expected[] = {0.25f, 0.5f, 0.6f, 0.6f};
    for (float e : expected) {
        factory.FixedUpdate();
        EXPECT_EQ(p->GetProgress(), e);
    }
    p->SetProgress(1.0f);
    factory.FixedUpdate();
    factory.FixedUpdate();
    EXPECT_EQ(p->GetProgress(), 1.0f);
    EXPECT_TRUE(factory.progressList().empty());
    // No longer stepped, but still usable by its holder.
    p->Dispose();
    p->SetProgress(0.5f);
    EXPECT_EQ(p->realProgress, 0.5f);
    factory.FixedUpdate();
    EXPECT_EQ(p->GetProgress(), 0.0f);
}

TEST_F(ProgressFactoryTest, FakeProgressAlternatesAboveItsMaximumAndEndsOnlyByLifetime) {
    // The real value does not drive it; a step that lands on 1 counts as done.
    auto p = std::static_pointer_cast<FakeProgress>(factory.Create(ProgressType::FakeFollow, 10.0f));
    p->SetParams(0.5f, 0.6f, 1.0f);
    p->SetProgress(1.0f);
    factory.FixedUpdate();
    EXPECT_EQ(p->GetProgress(), 0.5f);
    factory.FixedUpdate();
    EXPECT_EQ(p->GetProgress(), 1.0f);
    EXPECT_TRUE(factory.progressList().empty());

    // With the defaults it never reaches 1.
    auto d = std::static_pointer_cast<FakeProgress>(factory.Create(ProgressType::FakeFollow, 10.0f));
    for (int i = 0; i < 200; ++i) {
        factory.FixedUpdate();
        ASSERT_LT(d->GetProgress(), 1.0f);
    }
    // From above the maximum the steps alternate between 0.95 and 0.95 + 0.01.
    const float a = d->GetProgress();
    factory.FixedUpdate();
    const float b = d->GetProgress();
    EXPECT_TRUE((a == 0.95f && std::fabs(b - 0.96f) < 1e-6f) || (b == 0.95f && std::fabs(a - 0.96f) < 1e-6f))
        << a << " " << b;
    ASSERT_EQ(factory.progressList().size(), 1u);
    now = 9.5f;
    factory.FixedUpdate();
    EXPECT_EQ(factory.progressList().size(), 1u);
    now = 10.0f;  // lifetime 10 s: at most the elapsed time ends it
    factory.FixedUpdate();
    EXPECT_TRUE(factory.progressList().empty());
}

TEST_F(ProgressFactoryTest, KindsByNativeAndScriptNumbers) {
    EXPECT_NE(dynamic_cast<NormalProgress*>(factory.Create(ProgressType::Normal).get()), nullptr);
    EXPECT_NE(dynamic_cast<ValueFollowProgress*>(factory.Create(ProgressType::ValueFollow).get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeProgress*>(factory.Create(ProgressType::FakeFollow).get()), nullptr);
    EXPECT_NE(dynamic_cast<NormalProgress*>(factory.LuaCreate(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<ValueFollowProgress*>(factory.LuaCreate(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeProgress*>(factory.LuaCreate(3).get()), nullptr);
    EXPECT_EQ(factory.progressList().size(), 6u);
    EXPECT_EQ(factory.Create(static_cast<ProgressType>(3)), nullptr);
    EXPECT_EQ(factory.LuaCreate(0), nullptr);
    EXPECT_EQ(factory.LuaCreate(4), nullptr);
    EXPECT_EQ(factory.progressList().size(), 6u);
    EXPECT_EQ(factory.progressList().front().maxTime, 3600.0f);
}

TEST_F(ProgressFactoryTest, LifetimeAndRemove) {
    now = 100.0f;
    auto shortLived = factory.Create(ProgressType::Normal, 2.0f);
    auto kept = factory.Create(ProgressType::Normal);
    EXPECT_EQ(factory.progressList().front().startTime, 100.0f);
    now = 101.0f;
    factory.FixedUpdate();
    EXPECT_EQ(factory.progressList().size(), 2u);
    now = 102.0f;
    factory.FixedUpdate();
    ASSERT_EQ(factory.progressList().size(), 1u);
    EXPECT_EQ(factory.progressList().front().progress, kept);

    NormalProgress unknown;
    factory.Remove(&unknown);
    factory.Remove(nullptr);
    EXPECT_EQ(factory.progressList().size(), 1u);
    factory.Remove(kept.get());
    EXPECT_TRUE(factory.progressList().empty());

    // A normal progress set to 1 leaves on the next step.
    auto done = factory.Create(ProgressType::Normal);
    done->SetProgress(1.0f);
    factory.FixedUpdate();
    EXPECT_TRUE(factory.progressList().empty());
}

TEST(ProgressFactoryClock, LifetimeRunsOnTheEngineRealTime) {
    testsupport::SteppedPlayer player;
    ProgressFactory factory;
    auto fake = factory.Create(ProgressType::FakeFollow, 1.0f);
    player.Step(0.5);
    factory.FixedUpdate();
    EXPECT_EQ(factory.progressList().size(), 1u);
    player.Step(0.5);
    factory.FixedUpdate();
    EXPECT_TRUE(factory.progressList().empty());
    EXPECT_GT(fake->GetProgress(), 0.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vector4;

TEST(ValueTween, DoublesKeepTheirPrecisionBeyondAFloats) {
    testsupport::SteppedPlayer player;
    std::vector<double> seen;
    double start = 1e15;
    Tweens::To<double>([&] { return start; }, [&](double v) { seen.push_back(v); }, 1e15 + 8, 1.0f)
        ->SetEase(Ease::Linear);
    player.StepFrames(5, 0.25);
    EXPECT_EQ(seen, (std::vector<double>{1e15 + 2, 1e15 + 4, 1e15 + 6, 1e15 + 8}));
}

TEST(ValueTween, FourVectorsBlendEveryComponentAndBuildUpOverIncrementalLoops) {
    testsupport::SteppedPlayer player;
    Vector4 value{0, 0, 0, 0};
    Tweens::To<Vector4>([&] { return value; }, [&](Vector4 v) { value = v; }, Vector4(1, -2, 3, 4), 0.5f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, engine::LoopType::Incremental);
    player.Step(0.25);
    EXPECT_EQ(value, Vector4(0.5f, -1, 1.5f, 2));
    player.StepFrames(3, 0.25);
    EXPECT_EQ(value, Vector4(2, -4, 6, 8));
}

TEST(ValueTween, EaseNumbersMapToTheirEasesAndAnythingElseToTheDefaultWithAWarning) {
    EXPECT_EQ(engine::EaseFromNumber(0), Ease::Linear);
    EXPECT_EQ(engine::EaseFromNumber(9), Ease::InOutCubic);
    EXPECT_EQ(engine::EaseFromNumber(30), Ease::InOutBounce);
    EXPECT_STREQ(engine::EaseName(5), "OutQuad");
    EXPECT_EQ(engine::EaseName(31), nullptr);
    testsupport::QuietLog quiet;
    for (double bad : {-1.0, 1.5, 31.0, 1e300, std::nan("")}) {
        SCOPED_TRACE(bad);
        engine::LogCapture capture;
        EXPECT_EQ(engine::EaseFromNumber(bad), engine::kDefaultEase);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "names no ease"));
    }
}

}  // namespace

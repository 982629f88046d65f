/*
 * Checks approximate float equality against a table of pairs, from neighbouring values to NaN and
 * infinity.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Mathf.h"

namespace {

TEST(Mathf, ApproximatelyAllowsRoundingOnly) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMin = std::numeric_limits<float>::min();
    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance grows with the operands: near 1000 a gap of 0.0005 passes and 0.01 fails.
    // Around zero only a few multiples of the smallest normal float pass. Equal infinities need
    // care, since their difference is NaN.
    const Case cases[] = {
        {0.1f + 0.2f, 0.3f, true},  // off by one unit in the last place
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},    {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.01f, false}, {0.0f, 0.0f, true},         {0.0f, -0.0f, true},
        {0.0f, 4.0f * kMin, true},  {0.0f, 9.0f * kMin, false}, {0.0f, 1e-7f, false},
        {kNaN, kNaN, false},        {kNaN, 0.0f, false},        {kInf, kInf, true},
        {kInf, -kInf, false},       {3.4e38f, kInf, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(engine::Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

}  // namespace

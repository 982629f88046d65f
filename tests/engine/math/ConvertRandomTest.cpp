/*
 * Pins down two pieces of engine arithmetic: how floating-point values turn into integers and
 * bytes, and how random ranges treat their bounds. The conversions are compared with tables and
 * single edge values. The random tests either call a source directly or install one through a
 * Scope, which the static Random functions then draw from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Convert.h"
#include "engine/random/Random.h"
#include "support/ScriptedRandom.h"

namespace {

namespace convert = engine::convert;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ToInt cuts towards zero, so 2.9 gives 2 and -2.5 gives -2. RoundToInt sends halves to the even
// neighbour: 2.5 gives 2 but 3.5 gives 4. Values beyond the int range stop at its limits, where a
// plain cast would be undefined behaviour.
TEST(Convert, NaNIsZeroAndOutOfRangeSaturates) {
    struct Case {
        double in;
        int toInt;
        int round;
        int floor;
        int ceil;
    };
    const int maxI = std::numeric_limits<int>::max();
    const int minI = std::numeric_limits<int>::min();
    const Case cases[] = {
        {0.0, 0, 0, 0, 0},
        {2.5, 2, 2, 2, 3},
        {3.5, 3, 4, 3, 4},
        {-2.5, -2, -2, -3, -2},
        {-0.5, 0, 0, -1, 0},
        {2.9, 2, 3, 2, 3},
        {1e20, maxI, maxI, maxI, maxI},
        {-1e20, minI, minI, minI, minI},
        {2147483647.0, maxI, maxI, maxI, maxI},
        {2147483648.0, maxI, maxI, maxI, maxI},
        {-2147483648.0, minI, minI, minI, minI},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert::ToInt(c.in), c.toInt) << c.in;
        EXPECT_EQ(convert::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(convert::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(convert::CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(convert::ToInt(kNaN), 0);
    EXPECT_EQ(convert::RoundToInt(kNaN), 0);
    EXPECT_EQ(convert::FloorToInt(kNaN), 0);
    EXPECT_EQ(convert::ToInt(kInf), maxI);
    EXPECT_EQ(convert::ToInt(-kInf), minI);
    // The 64-bit limit is about 9.22e18, so 9.3e18 saturates, while 4.0e18 fits and is exact as a
    // double.
    EXPECT_EQ(convert::ToInt64(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(convert::ToInt64(-9.3e18), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(convert::ToInt64(4.0e18), std::int64_t{4000000000000000000});
}

TEST(Convert, ColourBytes) {
    EXPECT_EQ(convert::ToColorByte(kNaN), 0);
    EXPECT_EQ(convert::ToColorByte(-1.0f), 0);
    // 0.5 * 255 is 127.5, and the fraction is dropped rather than rounded up to 128. ToByte below
    // takes its input on the 0 to 255 scale already.
    EXPECT_EQ(convert::ToColorByte(0.5f), 127);
    EXPECT_EQ(convert::ToColorByte(1.0f), 255);
    EXPECT_EQ(convert::ToColorByte(7.0f), 255);
    EXPECT_EQ(convert::ToByte(300.0), 255);
    EXPECT_EQ(convert::ToByte(-3.0), 0);
    EXPECT_EQ(convert::ToByte(kNaN), 0);
}

TEST(Random, RangesFollowTheEngine) {
    engine::SeededRandom seeded(7);
    engine::Random::Scope scope(seeded);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper bound, so 3, 4 and 5 are the possible results,
        // whereas the float range below may include both ends.
        const int v = engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow = sawLow || v == 3;
        const float f = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // Empty ranges give min without drawing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // A reversed range counts as empty too and returns its first argument.
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameDraws) {
    engine::SeededRandom a(42), b(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, ScriptedSourceHandsOutItsValues) {
    // Integers and floats are queued separately, and the three integers are handed out in this
    // order.
    testsupport::ScriptedRandom scripted{0, 5, 5};
    scripted.Floats({0.25f});
    engine::Random::Scope scope(scripted);
    EXPECT_EQ(engine::Random::Range(0, 11), 0);
    EXPECT_EQ(engine::Random::Range(0, 11), 5);
    EXPECT_EQ(engine::Random::Range(0, 6), 5);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(engine::Random::Range(4, 4), 4);  // empty: no draw
    // Three integers and one float were drawn; the empty range did not add a fifth.
    EXPECT_EQ(scripted.Draws(), 4);
    EXPECT_EQ(scripted.Left(), 0u);
}

}  // namespace

/*
 * Checks the easing functions against a table of known values, then their exact ends and their
 * behaviour before time zero. Each function takes start, distance, elapsed time and duration, in
 * that order. The table also drives the lookup by number in CurveUtils::Ease, so the order of its
 * rows is part of the test.
 */
#include "ui/motion/EaseFun.h"

#include <gtest/gtest.h>

#include "ui/motion/CurveUtils.h"

namespace {

using DravikGame::CurveUtils;
using DravikGame::EaseFun;
using Fn = float (*)(float, float, float, float);

// One easing function with its expected results. The name serves only to label failures.
struct Row {
    const char* name;
    Fn fn;
    // Values for start 0, distance 10, duration 1 at these elapsed times.
    float at0, atQuarter, atHalf, atEnd, pastEnd;
};

// The whole table by its numbers, with the clamped ends and the exponential leftovers of 1/1024.
const Row kRows[] = {
    {"Linear", &EaseFun::Linear, 0.0f, 2.5f, 5.0f, 10.0f, 10.0f},
    {"EaseInQuad", &EaseFun::EaseInQuad, 0.0f, 0.625f, 2.5f, 10.0f, 10.0f},
    {"EaseOutQuad", &EaseFun::EaseOutQuad, 0.0f, 4.375f, 7.5f, 10.0f, 10.0f},
    {"EaseInOutQuad", &EaseFun::EaseInOutQuad, 0.0f, 1.25f, 5.0f, 10.0f, 10.0f},
    {"EaseInCubic", &EaseFun::EaseInCubic, 0.0f, 0.15625f, 1.25f, 10.0f, 10.0f},
    {"EaseOutCubic", &EaseFun::EaseOutCubic, 0.0f, 5.78125f, 8.75f, 10.0f, 10.0f},
    {"EaseInOutCubic", &EaseFun::EaseInOutCubic, 0.0f, 0.625f, 5.0f, 10.0f, 10.0f},
    {"EaseInQuart", &EaseFun::EaseInQuart, 0.0f, 0.0390625f, 0.625f, 10.0f, 10.0f},
    {"EaseOutQuart", &EaseFun::EaseOutQuart, 0.0f, 6.8359375f, 9.375f, 10.0f, 10.0f},
    {"EaseInOutQuart", &EaseFun::EaseInOutQuart, 0.0f, 0.3125f, 5.0f, 10.0f, 10.0f},
    {"EaseInQuint", &EaseFun::EaseInQuint, 0.0f, 0.009765625f, 0.3125f, 10.0f, 10.0f},
    {"EaseOutQuint", &EaseFun::EaseOutQuint, 0.0f, 7.626953125f, 9.6875f, 10.0f, 10.0f},
    {"EaseInOutQuint", &EaseFun::EaseInOutQuint, 0.0f, 0.15625f, 5.0f, 10.0f, 10.0f},
    {"EaseInSine", &EaseFun::EaseInSine, 0.0f, 0.76120473f, 2.9289322f, 10.0f, 10.0f},
    {"EaseOutSine", &EaseFun::EaseOutSine, 0.0f, 3.8268343f, 7.0710678f, 10.0f, 10.0f},
    {"EaseInOutSine", &EaseFun::EaseInOutSine, 0.0f, 1.4644661f, 5.0f, 10.0f, 10.0f},
    {"EaseInExpo", &EaseFun::EaseInExpo, 0.009765625f, 0.05524272f, 0.3125f, 10.0f, 10.0f},
    {"EaseOutExpo", &EaseFun::EaseOutExpo, 0.0f, 8.232233f, 9.6875f, 9.990234375f, 9.990234375f},
    {"EaseInOutExpo", &EaseFun::EaseInOutExpo, 0.0048828125f, 0.15625f, 5.0f, 9.9951171875f, 9.9951171875f},
    {"EaseInCirc", &EaseFun::EaseInCirc, 0.0f, 0.31754265f, 1.3397460f, 10.0f, 10.0f},
    {"EaseOutCirc", &EaseFun::EaseOutCirc, 0.0f, 6.6143783f, 8.660254f, 10.0f, 10.0f},
    {"EaseInOutCirc", &EaseFun::EaseInOutCirc, 0.0f, 0.66987298f, 5.0f, 10.0f, 10.0f},
};

// Runs each row through the same calls, so a new function needs only a row, placed where its
// number in the enumeration falls.
TEST(EaseFun, EveryFunctionGivesItsTableValuesFromStartToPastTheEnd) {
    // Counts along with the rows: row 0 is Linear, row 2 EaseOutQuad. A row moved or inserted out
    // of the enumeration's order makes the lookup below compare different functions.
    int number = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.fn(0, 10, 0.0f, 1), row.at0);
        // Inside the curve the table holds the exact values; single precision comes within 2e-6.
        EXPECT_NEAR(row.fn(0, 10, 0.25f, 1), row.atQuarter, 2e-6f);
        EXPECT_NEAR(row.fn(0, 10, 0.5f, 1), row.atHalf, 2e-6f);
        // The end isn't 10 for each row: EaseOutExpo stops at 10 x (1 - 1/1024) = 9.990234375.
        EXPECT_FLOAT_EQ(row.fn(0, 10, 1.0f, 1), row.atEnd);
        // Three times the duration gives the same value as the end itself, so the time is clamped
        // from above.
        EXPECT_FLOAT_EQ(row.fn(0, 10, 3.0f, 1), row.pastEnd);
        // The start is an offset, and the duration scales the time.
        EXPECT_NEAR(row.fn(2, 10, 1.0f, 2), 2.0f + row.atHalf, 4e-6f);
        // The enumeration's number picks this function.
        auto byNumber = CurveUtils::Ease(static_cast<CurveUtils::EaseType>(number++));
        // An unknown number gives an empty function; stopping here avoids calling one.
        ASSERT_TRUE(byNumber);
        EXPECT_EQ(byNumber(0, 10, 0.25f, 1), row.fn(0, 10, 0.25f, 1));
    }
    // The 22 rows take the numbers 0 to 21, so 22 and -1 are the nearest values outside the range
    // on either side.
    EXPECT_FALSE(CurveUtils::Ease(static_cast<CurveUtils::EaseType>(22)));
    EXPECT_FALSE(CurveUtils::Ease(static_cast<CurveUtils::EaseType>(-1)));
}

TEST(EaseFun, PolynomialEndsAreExactAndExponentialEndsKeepTheirRemainder) {
    // Elapsed 5 of duration 2 is past the end, so each must give 3 + 7 = 10 with no rounding error
    // at all.
    for (Fn fn :
         {&EaseFun::EaseInQuad, &EaseFun::EaseOutQuad, &EaseFun::EaseInOutQuad, &EaseFun::EaseInOutCubic,
          &EaseFun::EaseOutQuart, &EaseFun::EaseInOutQuint, &EaseFun::EaseOutCirc, &EaseFun::EaseInOutCirc})
        EXPECT_EQ(fn(3, 7, 5.0f, 2), 10.0f);
    // These inputs are sums of powers of two, so the results can be compared exactly: 10 x (1 -
    // 0.5 x 0.5) = 7.5.
    EXPECT_EQ(EaseFun::EaseOutQuad(0, 10, 0.5f, 1), 7.5f);
    // A quarter of the time is half of the first half: 10 / 2 x 0.5 cubed = 0.625.
    EXPECT_EQ(EaseFun::EaseInOutCubic(0, 10, 0.25f, 1), 0.625f);
    // The in-exponential starts at distance x 2^-10, and a distance of 1024 turns that into
    // exactly 1.
    EXPECT_EQ(EaseFun::EaseInExpo(0, 1024, 0, 1), 1.0f);
}

// Time is not clamped from below. At -1 the square gives 10 x 1 = 10, and out-cubic gives 10 x
// ((-1 - 1) cubed + 1) = 10 x -7 = -70.
TEST(EaseFun, ANegativeElapsedTimeExtrapolates) {
    EXPECT_EQ(EaseFun::Linear(0, 10, -1, 1), -10.0f);
    EXPECT_EQ(EaseFun::EaseInQuad(0, 10, -1, 1), 10.0f);
    EXPECT_EQ(EaseFun::EaseOutCubic(0, 10, -1, 1), -70.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>

#include "filler/FillerMath.h"
#include "filler/TovikLajiCodeManager.h"
#include "filler/generated/FillerClasses0.h"
#include "filler/generated/FillerClasses9.h"

namespace {

TEST(Filler, WorkedValuesAndWraps) {
    struct Case {
        int a, b, c, expected;
    };
    const Case combine[] = {
        {330, 467, 167, 2670617},       // 154,110 / 167 = 922
        {795, 985, 0, 2147483647},      // saturated
        {0, 255, 188, 111036},          // 0 - 188 = -188
        {1, 1, 5, 50},                  // 1 is not above 5: 1 - 5 = -4
        {6, 7, 42, 0},                  // a * b = c: the subtraction, 0
        {46341, 46341, 1, 2147483647},  // the product wraps to -2,147,479,015
        {INT_MIN, 1, INT_MAX, 3},       // the difference wraps to 1
        {INT_MIN, -1, -1, 2147483647},  // INT_MIN is not above -1: no division
    };
    for (const Case& c : combine)
        EXPECT_EQ(filler::Combine(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;

    struct Square {
        int x, expected;
    };
    const Square squares[] = {
        {2, 12}, {-3, 28}, {26145, 2147470294}, {26146, 2147483647}, {INT_MIN, 2147483647}, {0, 0},
    };
    for (const Square& s : squares) EXPECT_EQ(filler::Square(s.x), s.expected) << s.x;
}

TEST(Filler, GeneratedClassesComputeTheSameAndTheManagerRuns) {
    EXPECT_EQ(occupywreckmug().occupywreckmugm(330, 467, 167), 2670617);
    EXPECT_EQ(inflictabsentestablished().inflictabsentestablishedm2(2), 12);
    EXPECT_EQ(dietlayoffwish().dietlayoffwishm(795, 985, 0), 2147483647);
    // No output, no exception, nothing undefined (the sanitizer build runs this too).
    KxFramework::TovikLajiCodeManager::CallAllGarbageCode();
}

}  // namespace

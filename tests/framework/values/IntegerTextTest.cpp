#include "framework/values/IntegerText.h"

#include <gtest/gtest.h>

namespace {

using Ostrel::Framework::IntegerText;

TEST(IntegerText, SixtyFourBitRange) {
    struct Case {
        const char* text;
        bool fits;
        long long value;
    };
    const Case cases[] = {
        {"9223372036854775807", true, 9223372036854775807LL},
        {"-9223372036854775808", true, -9223372036854775807LL - 1},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"+00000000000000000000000042", true, 42},
        {" -0 ", true, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        const auto integer = IntegerText::Split(c.text);
        ASSERT_TRUE(integer.has_value()) << c.text;
        long long value = -1;
        EXPECT_EQ(integer->ToInt64(value), c.fits) << c.text;
        if (c.fits) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    for (const char* bad : {"", " ", "+", "1 2", "1.0", "-+1", "0x10"})
        EXPECT_FALSE(IntegerText::Split(bad)) << bad;
}

}  // namespace

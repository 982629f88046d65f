#include "framework/values/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using Ostrel::Framework::ValueText;

TEST(ValueText, BooleansNullsIntegersAndTexts) {
    EXPECT_EQ(ValueText::Of(true), "True");
    EXPECT_EQ(ValueText::Of(false), "False");
    EXPECT_EQ(ValueText::Of(nullptr), "");
    EXPECT_EQ(ValueText::Of(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(ValueText::Of(std::optional<int>{}), "");
    EXPECT_EQ(ValueText::Of(std::optional<int>{5}), "5");
    EXPECT_EQ(ValueText::Of('x'), "x");
    EXPECT_EQ(ValueText::Of("text"), "text");
    EXPECT_EQ(ValueText::Of(std::string("s")), "s");
    EXPECT_EQ(ValueText::Of(-42), "-42");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ValueText::Of(static_cast<std::uint8_t>(255)), "255");
    EXPECT_EQ(ValueText::Of(static_cast<std::int8_t>(-3)), "-3");
}

TEST(ValueText, DoublesInShortestGeneralForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3.0, "3"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {3.141592653589793, "3.141592653589793"},
        {static_cast<double>(3.14f), "3.140000104904175"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1234567890123456"},
        {12345678901234567.0, "12345678901234568"},
        {1e16, "1E+16"},
        {123456789012345680000.0, "1.2345678901234568E+20"},
        {9007199254740993.0, "9007199254740992"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText::Of(c.value), c.text) << c.text;
}

TEST(ValueText, FloatsInShortestGeneralForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {3.1415927f, "3.1415927"}, {1.5707964f, "1.5707964"}, {0.1f, "0.1"},
        {3.14f, "3.14"},           {1234567.0f, "1234567"},   {16777216.0f, "16777216"},
        {1e7f, "1E+07"},           {1e8f, "1E+08"},           {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},       {-2.5f, "-2.5"},           {3.4028235e38f, "3.4028235E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText::Of(c.value), c.text) << c.text;
}

TEST(ValueText, JoinPacksValuesWithTheSeparator) {
    EXPECT_EQ(ValueText::Join(","), "");
    EXPECT_EQ(ValueText::Join(",", "a", nullptr, 3), "a,,3");
    EXPECT_EQ(ValueText::Join(",", true, 1.5, 2.5f, 'c'), "True,1.5,2.5,c");
    EXPECT_EQ(ValueText::Join(" - ", "x"), "x");
}

}  // namespace

namespace {

TEST(ValueText, GroupedIntegerRoundsHalvesAwayFromZeroAndGroupsThousands) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2.9, "3"},
        {static_cast<double>(2.9f), "3"},
        {2.5, "3"},
        {-2.5, "-3"},
        {3.5, "4"},
        {0.4, "0"},
        {-0.4, "0"},
        {999.5, "1,000"},
        {1234567, "1,234,567"},
        {-1234567.4, "-1,234,567"},
        {100000, "100,000"},
        {1e18, "1,000,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "∞"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueText::GroupedInteger(c.value), c.text) << c.value;
    EXPECT_EQ(ValueText::GroupedInteger(1234567, "."), "1.234.567");
}

}  // namespace

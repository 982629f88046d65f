#include "framework/values/BigNum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

TEST(BigNum, ParsesDecimalTextWithSignAndBlanks) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+17", "17"},
        {"-17", "-17"},
        {" 42 ", "42"},
        {"\t\n42\r\n", "42"},
        {"000123", "123"},
        {"-000", "0"},
        {"40000000000000000000000", "40000000000000000000000"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"9007199254740993", "9007199254740993"},  // 2^53 + 1
    };
    for (const auto& c : cases) EXPECT_EQ(BigNum(std::string(c.text)).ToString(), c.shown) << c.text;
    EXPECT_EQ(BigNum().ToString(), "0");
}

TEST(BigNum, RefusesMalformedText) {
    const char* bad[] = {"",   "   ",  "+",   "-",   "4.2", "1,000", "1 000", "- 5", "+-5",
                         "5-", "0x1F", "1e5", "abc", "١٢",  "12a",   "--1",   "\v",  "1_000"};
    for (const char* text : bad) EXPECT_THROW(BigNum{std::string(text)}, std::invalid_argument) << text;
    // A text with an embedded NUL is not a number either.
    EXPECT_THROW(BigNum(std::string("12\0"
                                    "3",
                                    4)),
                 std::invalid_argument);
}

TEST(BigNum, FromDoubleTruncatesTowardsZeroAndRefusesNonFinite) {
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {-7.9, "-7"},
        {7.9, "7"},
        {-0.5, "0"},
        {0.0, "0"},
        {1e20, "100000000000000000000"},
        {9007199254740992.0, "9007199254740992"},
        {-1.5e30, "-1499999999999999889089448902656"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigNum(c.value).ToString(), c.shown) << c.shown;
    EXPECT_THROW(BigNum(std::nan("")), std::invalid_argument);
    EXPECT_THROW(BigNum(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(BigNum(-std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(BigNum, ArithmeticIsExactBeyondDoubleRange) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    const Case cases[] = {
        {"4"
         "0000000000000000000000",
         '*', "25",
         "1"
         "000000000000000000000000"},
        {"9007199254740992", '+', "1", "9007199254740993"},
        {"-9007199254740992", '-', "1", "-9007199254740993"},
        {"123456789012345678901234567890", '-', "123456789012345678901234567890", "0"},
        {"99999999999999999999", '*', "-99999999999999999999", "-9999999999999999999800000000000000000001"},
        {"-7", '/', "2", "-3"},
        {"7", '/', "-2", "-3"},
        {"-7", '%', "2", "-1"},
        {"7", '%', "-2", "1"},
        {"-7", '%', "-2", "-1"},
        {"1"
         "000000000000000000000000",
         '/', "3", "333333333333333333333333"},
        {"1"
         "000000000000000000000000",
         '%', "3", "1"},
        {"5", '/', "10", "0"},
    };
    for (const auto& c : cases) {
        BigNum a{std::string(c.a)}, b{std::string(c.b)};
        BigNum r;
        switch (c.op) {
            case '+':
                r = a + b;
                break;
            case '-':
                r = a - b;
                break;
            case '*':
                r = a * b;
                break;
            case '/':
                r = a / b;
                break;
            default:
                r = a % b;
                break;
        }
        EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
        // Operands are never changed.
        EXPECT_EQ(a.ToString(), BigNum(std::string(c.a)).ToString());
        if (c.op == '/' || c.op == '%') {
            EXPECT_EQ((a / b) * b + a % b, a);
        }
    }
}

TEST(BigNum, DivisionByZeroIsRefused) {
    BigNum seven(7.0), zero;
    EXPECT_THROW(seven / zero, std::domain_error);
    EXPECT_THROW(seven % zero, std::domain_error);
    EXPECT_THROW(zero / BigNum(std::string("-0")), std::domain_error);
}

TEST(BigNum, Comparisons) {
    const BigNum small(std::string("-100000000000000000000"));
    const BigNum mid(std::string("5"));
    const BigNum big(std::string("100000000000000000001"));
    EXPECT_TRUE(small < mid && mid < big && small < big);
    EXPECT_TRUE(big > mid && big >= mid && big >= BigNum(std::string(" 100000000000000000001")));
    EXPECT_TRUE(mid <= mid && !(mid < mid) && !(mid > mid));
    EXPECT_FALSE(big <= mid);
    EXPECT_EQ(mid, BigNum(5.9));
    EXPECT_NE(mid, big);
}

TEST(BigNum, ToNumGivesTheNearestDouble) {
    struct Case {
        const char* text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"0", 0.0},
        {"-42", -42.0},
        {"9007199254740992", 9007199254740992.0},
        // 2^53 + 1 lies half way: ties go to the even neighbour 2^53.
        {"9007199254740993", 9007199254740992.0},
        // 2^53 + 3 lies half way between 2^53 + 2 and 2^53 + 4: to even, up.
        {"9007199254740995", 9007199254740996.0},
        // Just above half way rounds up (GMP alone would truncate).
        {"18014398509481987", 18014398509481988.0},
        {"-18014398509481987", -18014398509481988.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1"
         "000000000000000000000000",
         1e24},
    };
    for (const auto& c : cases) EXPECT_EQ(BigNum(std::string(c.text)).ToNum(), c.value) << c.text;

    // At the top of the double range: the largest double is 2^1024 - 2^971;
    // half way to 2^1024 ties to even, which is beyond the range.
    const auto power = [](int n) {
        BigNum p(1.0), two(2.0);
        for (int i = 0; i < n; ++i) p = p * two;
        return p;
    };
    const BigNum one(1.0);
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ((power(1024) - power(971)).ToNum(), max);
    EXPECT_EQ((power(1024) - power(970) - one).ToNum(), max);
    EXPECT_EQ((power(1024) - power(970)).ToNum(), inf);
    EXPECT_EQ((BigNum() - power(1024) + power(970) + one).ToNum(), -max);
    EXPECT_EQ(power(1100).ToNum(), inf);
    EXPECT_EQ((BigNum() - power(1100)).ToNum(), -inf);
}

TEST(BigNum, CopiesAndMovesKeepValues) {
    BigNum a(std::string("123456789012345678901234567890"));
    BigNum b = a;
    BigNum c = std::move(a);
    EXPECT_EQ(b.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(c, b);
    a = b;  // a moved-from value can be assigned again
    EXPECT_EQ(a, b);
    b = b;
    EXPECT_EQ(b.ToString(), "123456789012345678901234567890");
}

}  // namespace

namespace {

TEST(BigNum, ValuesAreLimitedInSizeNotByMemory) {
    // 2^(kMaxBits - 1) has exactly kMaxBits bits.
    const BigNum two(2.0);
    BigNum step = two;  // squarings reach 2^(2^k) quickly
    std::size_t exponent = 1;
    while (exponent * 2 <= BigNum::kMaxBits - 1) {
        step = step * step;
        exponent *= 2;
    }
    // step is 2^(kMaxBits / 2): times 2^(kMaxBits / 2 - 1) gives 2^(kMaxBits - 1).
    const BigNum widest = step * (step / two);
    EXPECT_THROW(widest * two, std::overflow_error);
    EXPECT_THROW(widest + widest, std::overflow_error);
    EXPECT_THROW(BigNum() - widest - widest, std::overflow_error);
    EXPECT_EQ((widest - BigNum(1.0) + BigNum(1.0)), widest);
    EXPECT_EQ((widest * BigNum()).ToString(), "0");

    // 1262611 nines fit in kMaxBits bits, one more does not.
    EXPECT_EQ(BigNum(std::string(1262611, '9')).ToString().size(), 1262611u);
    EXPECT_THROW(BigNum{std::string(1262612, '9')}, std::overflow_error);
    EXPECT_THROW(BigNum{std::string(1300000, '9')}, std::overflow_error);
    EXPECT_EQ(BigNum(std::string(2000000, '0') + "7").ToString(), "7");  // leading zeros are free
}

}  // namespace

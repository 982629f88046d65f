/*
 * Checks ByteConvert's conversions between integers and byte arrays in both byte orders. A table
 * sends each value out through GetBytes and back through the reader of the same width. Separate
 * checks cover the unsigned short, arrays longer or shorter than the type, and the signed and
 * unsigned views of one byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/net/ByteConvert.h"

namespace {

using Ostrel::Framework::ByteConvert;
using Bytes = std::vector<std::uint8_t>;

TEST(ByteConvert, BothByteOrdersBothWays) {
    struct Case {
        // Wide enough for all three widths; the switch narrows it before the call.
        std::int64_t value;
        int width;  // 2 short, 4 int, 8 long
        // True puts the most significant byte first: 258 in four bytes is 0 0 1 2, and false gives
        // 2 1 0 0.
        bool asc;
        Bytes bytes;
    };
    // The smallest 64-bit value is written as a subtraction because its magnitude does not fit a
    // signed literal.
    const Case cases[] = {
        {258, 4, true, {0, 0, 1, 2}},
        {258, 4, false, {2, 1, 0, 0}},
        {-1, 4, true, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2, 2, true, {0xFF, 0xFE}},
        {0x1234, 2, false, {0x34, 0x12}},
        {-0x7FFFFFFFFFFFFFFFLL - 1, 8, true, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        {0x0102030405060708LL, 8, false, {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " asc=" << c.asc);
        switch (c.width) {
            case 2:
                // The cast picks the overload, and with it the number of bytes produced.
                EXPECT_EQ(ByteConvert::GetBytes(static_cast<std::int16_t>(c.value), c.asc), c.bytes);
                EXPECT_EQ(ByteConvert::GetShort(c.bytes, c.asc), static_cast<std::int16_t>(c.value));
                break;
            case 4:
                EXPECT_EQ(ByteConvert::GetBytes(static_cast<std::int32_t>(c.value), c.asc), c.bytes);
                EXPECT_EQ(ByteConvert::GetInt(c.bytes, c.asc), static_cast<std::int32_t>(c.value));
                break;
            default:
                EXPECT_EQ(ByteConvert::GetBytes(c.value, c.asc), c.bytes);
                EXPECT_EQ(ByteConvert::GetLong(c.bytes, c.asc), c.value);
        }
    }
    EXPECT_EQ(ByteConvert::GetBytes(std::uint16_t{0xFFFE}, true), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(ByteConvert::GetUShort({0xFF, 0xFE}, true), 0xFFFE);
}

TEST(ByteConvert, ReadersKeepTheLowBitsOfEveryByteAndAnEmptyArrayIsZero) {
    // Surplus high bytes fall away: 1 2 3 is 0x010203 in this order, and its low 16 bits are
    // 0x0203. In the other order it is 0x030201, leaving 0x0201.
    EXPECT_EQ(ByteConvert::GetShort({1, 2, 3}, true), 515);   // 02 03
    EXPECT_EQ(ByteConvert::GetShort({1, 2, 3}, false), 513);  // 02 01
    // Of the nine bytes only the last four count, 80 00 00 01, which as a signed int is
    // -2147483647.
    EXPECT_EQ(ByteConvert::GetInt({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 1}, true), 0x80000001);
    EXPECT_EQ(ByteConvert::GetLong(Bytes(12, 0xFF), false), -1);  // more bytes than fit: well defined
    EXPECT_EQ(ByteConvert::GetInt({}, true), 0);
    EXPECT_EQ(ByteConvert::GetUShort({}, false), 0);
    // The bit pattern is kept and only its reading changes, so values up to 127 are the same in
    // both types.
    EXPECT_EQ(ByteConvert::ByteToSByte(255), -1);
    EXPECT_EQ(ByteConvert::SByteToByte(-1), 255);
    EXPECT_EQ(ByteConvert::ByteToSByte(127), 127);
}

}  // namespace

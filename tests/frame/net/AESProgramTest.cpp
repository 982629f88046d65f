#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/net/AESProgram.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(AESProgram, ByteToStringConcatenatesDecimalValues) {
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        {{1, 2, 255}, "12255"}, {{0, 10}, "010"}, {{}, ""}, {{7, 200}, "7200"}, {{100, 99, 9}, "100999"},
    };
    for (const auto& c : cases) EXPECT_EQ(AESProgram::byteTostring(c.bytes), c.text);
}

TEST(AESProgram, Md5IsUpperCaseHex) {
    // printf '%s' 1231700000000000 | openssl dgst -md5
    EXPECT_EQ(AESProgram::GetMD5("1231700000000000"), "D789524072BA53C05AF167FCFE56E675");
    EXPECT_EQ(AESProgram::GetMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(AESProgram, EncryptsWithCbcAndZeroPadding) {
    // Vectors from the openssl command line, key and IV as hex of their ASCII bytes:
    //   printf '%s' D789524072BA53C05AF167FCFE56E675 |
    //     openssl enc -aes-128-cbc -nopad -K 30313233343536373839303132333435 -iv <same>
    const Bytes twoBlocks = {0x8e, 0x50, 0x1e, 0x89, 0x88, 0xb7, 0xee, 0x48, 0x58, 0x5d, 0xae,
                             0x03, 0xa1, 0xb6, 0x49, 0x46, 0xb8, 0x83, 0xda, 0x93, 0x7d, 0xa5,
                             0x1b, 0x60, 0x2b, 0xd8, 0xa9, 0x3d, 0xdf, 0xe3, 0x37, 0xba};
    EXPECT_EQ(
        AESProgram::AESEncrypt("D789524072BA53C05AF167FCFE56E675", "0123456789012345", "0123456789012345"),
        twoBlocks);
    // A key longer than 16 bytes is cut to 16.
    EXPECT_EQ(AESProgram::AESEncrypt("D789524072BA53C05AF167FCFE56E675", "0123456789012345-and-more",
                                     "0123456789012345"),
              twoBlocks);
    //   (printf abc; head -c 13 /dev/zero) |
    //     openssl enc -aes-128-cbc -nopad -K 6b657900000000000000000000000000 -iv 3031...3435
    // "abc" is padded with zeros to one block; the key "key" is filled with zero bytes to 16.
    const Bytes oneBlock = {0xe4, 0xe9, 0x5b, 0x25, 0xbd, 0xaa, 0x44, 0xe4,
                            0x73, 0x63, 0x1c, 0xf8, 0x49, 0xf4, 0xd9, 0xa0};
    EXPECT_EQ(AESProgram::AESEncrypt("abc", "key", "0123456789012345"), oneBlock);
    EXPECT_TRUE(AESProgram::AESEncrypt("", "key", "0123456789012345").empty());
}

TEST(AESProgram, RefusesAnInitialisationVectorThatIsNot16Bytes) {
    EXPECT_THROW(AESProgram::AESEncrypt("abc", "0123456789012345", ""), std::invalid_argument);
    EXPECT_THROW(AESProgram::AESEncrypt("abc", "0123456789012345", "01234567890123456"),
                 std::invalid_argument);
}

}  // namespace

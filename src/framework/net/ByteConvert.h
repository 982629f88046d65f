#pragma once
// Byte-order conversions. With `asc` the most significant byte comes first
// (big-endian), otherwise the least significant (little-endian).
//
// The readers take every byte of the array: with `asc` from the first to the
// last, otherwise from the last to the first, each time shifting the result 8
// bits left and adding the byte; the result keeps the low 16, 32 or 64 bits.
// So extra bytes at the start (with `asc`) or at the end (without) drop out;
// an empty array gives 0.

#include <cstdint>
#include <vector>

namespace Ostrel::Framework {

class ByteConvert {
public:
    ByteConvert() = delete;
    using Bytes = std::vector<std::uint8_t>;

    static Bytes GetBytes(std::int16_t s, bool asc);
    static Bytes GetBytes(std::uint16_t s, bool asc);
    static Bytes GetBytes(std::int32_t s, bool asc);
    static Bytes GetBytes(std::int64_t s, bool asc);

    static std::int16_t GetShort(const Bytes& buf, bool asc);
    static std::uint16_t GetUShort(const Bytes& buf, bool asc);
    static std::int32_t GetInt(const Bytes& buf, bool asc);
    static std::int64_t GetLong(const Bytes& buf, bool asc);

    static std::uint8_t SByteToByte(std::int8_t _b);
    static std::int8_t ByteToSByte(std::uint8_t _b);
};

}  // namespace Ostrel::Framework

/*
 * Converts integers to byte arrays and back in either byte order. The GetBytes overloads go
 * through Split and the readers through Join, both working on an unsigned 64-bit value that the
 * public methods cast from or to their own width. A value survives the round trip only if both
 * calls use the same `asc`.
 */
#include "framework/net/ByteConvert.h"

namespace Ostrel::Framework {

namespace {

ByteConvert::Bytes Split(std::uint64_t value, int count, bool asc) {
    ByteConvert::Bytes out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto byte = static_cast<std::uint8_t>(value >> (8 * i));
        // Bytes are produced lowest first, so `asc` fills the array from its end: 0x0102 gives 01
        // 02 with `asc` and 02 01 without.
        out[static_cast<std::size_t>(asc ? count - 1 - i : i)] = byte;
    }
    return out;
}

// Unsigned, so that shifting past the top bit is well defined; callers cut
// the result to their width.
std::uint64_t Join(const ByteConvert::Bytes& buf, bool asc) {
    std::uint64_t result = 0;
    if (asc) {
        for (std::uint8_t b : buf) result = (result << 8) + b;
    } else {
        for (auto it = buf.rbegin(); it != buf.rend(); ++it) result = (result << 8) + *it;
    }
    return result;
}

}  // namespace

ByteConvert::Bytes ByteConvert::GetBytes(std::int16_t s, bool asc) {
    return Split(static_cast<std::uint16_t>(s), 2, asc);
}
ByteConvert::Bytes ByteConvert::GetBytes(std::uint16_t s, bool asc) {
    return Split(s, 2, asc);
}
ByteConvert::Bytes ByteConvert::GetBytes(std::int32_t s, bool asc) {
    return Split(static_cast<std::uint32_t>(s), 4, asc);
}
ByteConvert::Bytes ByteConvert::GetBytes(std::int64_t s, bool asc) {
    return Split(static_cast<std::uint64_t>(s), 8, asc);
}

std::int16_t ByteConvert::GetShort(const Bytes& buf, bool asc) {
    // The cast keeps the low 16 bits and then reads them as signed: 01 02 03 with `asc` joins to
    // 0x010203 and returns 0x0203, or 515.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Join(buf, asc)));
}
std::uint16_t ByteConvert::GetUShort(const Bytes& buf, bool asc) {
    return static_cast<std::uint16_t>(Join(buf, asc));
}
std::int32_t ByteConvert::GetInt(const Bytes& buf, bool asc) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Join(buf, asc)));
}
std::int64_t ByteConvert::GetLong(const Bytes& buf, bool asc) {
    return static_cast<std::int64_t>(Join(buf, asc));
}

// Keeps the bits and changes only their reading: -1 becomes 255, and ByteToSByte turns it back.
std::uint8_t ByteConvert::SByteToByte(std::int8_t _b) {
    return static_cast<std::uint8_t>(_b);
}
std::int8_t ByteConvert::ByteToSByte(std::uint8_t _b) {
    return static_cast<std::int8_t>(_b);
}

}  // namespace Ostrel::Framework

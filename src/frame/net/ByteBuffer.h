#pragma once
// The buffer of one game-server message. A write buffer (created empty) appends values; a read
// buffer (created over bytes) consumes them from the front. Integers travel little-endian,
// floating-point values big-endian; strings carry an unsigned 16-bit count of their UTF-8 bytes,
// byte arrays a signed 32-bit count.
//
// Errors are exceptions that the Lua binding turns into script errors:
//   std::logic_error      a write on a read buffer, a read on a write buffer, any use after Close;
//   std::out_of_range     a fixed-width read (or a count) past the end of the data;
//   std::invalid_argument a negative byte-array count;
//   std::length_error     a string too long for its 16-bit count (nothing is appended).
// A failed operation leaves the buffer as it was, except that a read past the end leaves the
// reader at the end.
//
// A buffer is used by one thread at a time; it does not lock.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ByteBuffer {
public:
    // A write buffer.
    ByteBuffer();
    // A read buffer over the bytes.
    explicit ByteBuffer(std::vector<uint8_t> data);
    explicit ByteBuffer(std::span<const uint8_t> data);

    bool IsReadBuffer() const { return kind_ == Kind::Read; }
    bool IsWriteBuffer() const { return kind_ == Kind::Write; }

    void Close();
    void Flush();
    // A copy of every byte of a write buffer, whatever has been written since.
    std::vector<uint8_t> ToBytes() const;

    void WriteByte(uint8_t v);
    void WriteShort(uint16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteString(std::string_view utf8);
    void WriteBytes(std::span<const uint8_t> bytes);
    // The same as WriteBytes on the bytes of a Lua string.
    void WriteBuffer(std::string_view bytes);

    uint8_t ReadByte();
    uint16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::vector<uint8_t> ReadBytes();
    // The same as ReadBytes, as a Lua byte string.
    std::string ReadBuffer();

    // The unread bytes of a read buffer (for the socket client's own use).
    std::size_t Remaining() const;

    // Little-endian writes into a plain byte vector, shared with the socket framing.
    static void AppendInt16(std::vector<uint8_t>& out, uint16_t v);
    static void AppendInt32(std::vector<uint8_t>& out, int32_t v);
    static void AppendInt64(std::vector<uint8_t>& out, int64_t v);

private:
    enum class Kind { Write, Read, Closed };

    void RequireWrite() const;
    void RequireRead() const;
    // Consumes exactly n bytes or fails with end-of-data, leaving the reader at the end.
    const uint8_t* Take(std::size_t n);
    // Reads a byte-array count and returns how many bytes of it are there.
    std::size_t TakeCountedBytes();

    Kind kind_;
    std::vector<uint8_t> data_;
    std::size_t position_ = 0;
};

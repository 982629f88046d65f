#pragma once
// The framework's message buffer: either a writing buffer (made empty) or a
// reading buffer (made over bytes). Every number is little-endian whatever the
// platform; floating-point values are IEEE 754. Texts are a 16-bit unsigned
// count of UTF-8 bytes and the bytes; ReadBytes reads a 32-bit count first,
// WriteBytes writes none.
//
// Misuse is an error raised to the caller: writing a reading buffer or reading
// a writing one, and any use after Close (std::logic_error); a read past the
// end or with a negative or oversize count (std::out_of_range); a text of more
// than 65535 UTF-8 bytes (std::length_error). Nothing is read or written by a
// call that fails.
//
// This is not the socket message buffer of the app (the global ByteBuffer).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ostrel::Framework {

class ByteBuffer {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A writing buffer.
    ByteBuffer();
    // A reading buffer over the bytes; without bytes, a writing buffer.
    explicit ByteBuffer(std::optional<Bytes> data);

    void WriteByte(std::uint8_t v);
    void WriteBool(bool v);
    void WriteShort(std::int16_t v);
    void WriteUShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteUInt(std::uint32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteString(const std::string& v);
    void WriteBytes(const Bytes& v);
    // The whole content of another writing buffer, without a count.
    void WriteDto(ByteBuffer& v);

    std::uint8_t ReadByte();
    // True only for the byte 1.
    bool ReadBool();
    std::int16_t ReadShort();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    Bytes ReadBytes();
    // Every byte from the reading position to the end.
    Bytes ReadBytesFromPos();

    // A copy of everything written.
    Bytes ToBytes();
    void Flush();
    // Writes the bytes into a reading buffer at its reading position, which
    // moves past them; the buffer does not grow (past its end is an error).
    void SetData(const Bytes& data);
    // Ends the buffer: every later use is an error.
    void Close();
    // A writing buffer becomes empty and stays writable; a reading buffer is
    // closed.
    void Clear();

private:
    enum class Mode { Write, Read, Closed };
    void NeedWriter(const char* op) const;
    void NeedReader(const char* op) const;
    // Checks that n more bytes can be read and returns where they start.
    std::size_t Take(std::size_t n, const char* op);
    void Put(std::uint64_t value, int bytes);
    std::uint64_t Get(int bytes, const char* op);

    Mode mode_;
    Bytes stream_;
    std::size_t pos_ = 0;
};

}  // namespace Ostrel::Framework

/*
 * Writes numbers, texts and raw bytes into one byte vector, or reads them back, according to a
 * mode chosen at construction. Public writes check the mode and then append at the end; reads pass
 * through Take, which checks mode and bounds before moving the position. No type tags are stored,
 * so a reader must ask for the same widths in the same order as the writer used. Closing is final:
 * no method leaves the closed mode.
 */
#include "framework/net/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace Ostrel::Framework {

ByteBuffer::ByteBuffer() : mode_(Mode::Write) {}

// The choice depends on whether the optional holds a value, not on its size: an empty vector still
// makes a reading buffer, one with nothing to read.
ByteBuffer::ByteBuffer(std::optional<Bytes> data)
    : mode_(data ? Mode::Read : Mode::Write), stream_(data ? std::move(*data) : Bytes()) {}

void ByteBuffer::NeedWriter(const char* op) const {
    if (mode_ == Mode::Closed)
        throw std::logic_error(std::string("ByteBuffer.") + op + ": the buffer is closed");
    if (mode_ != Mode::Write)
        throw std::logic_error(std::string("ByteBuffer.") + op + ": a reading buffer cannot be written");
}

void ByteBuffer::NeedReader(const char* op) const {
    if (mode_ == Mode::Closed)
        throw std::logic_error(std::string("ByteBuffer.") + op + ": the buffer is closed");
    if (mode_ != Mode::Read)
        throw std::logic_error(std::string("ByteBuffer.") + op + ": a writing buffer cannot be read");
}

std::size_t ByteBuffer::Take(std::size_t n, const char* op) {
    NeedReader(op);
    // Comparing with what is left avoids the overflow that pos_ + n could have for a huge n; the
    // subtraction cannot wrap because pos_ never exceeds the size.
    if (n > stream_.size() - pos_)
        throw std::out_of_range(std::string("ByteBuffer.") + op + ": " + std::to_string(n) +
                                " bytes wanted, " + std::to_string(stream_.size() - pos_) + " left");
    std::size_t at = pos_;
    pos_ += n;
    return at;
}

// Appends the low `bytes` bytes, lowest first: 0x0102 with a width of 2 adds 02, then 01. The mode
// is not checked here, so callers run NeedWriter beforehand.
void ByteBuffer::Put(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) stream_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ByteBuffer::Get(int bytes, const char* op) {
    std::size_t at = Take(static_cast<std::size_t>(bytes), op);
    std::uint64_t value = 0;
    // The byte is widened before the shift because it would otherwise be promoted to int, too
    // narrow for the shifts of an 8-byte read. Bytes 34 12 give 0x1234.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(stream_[at + i]) << (8 * i);
    return value;
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    NeedWriter("WriteByte");
    Put(v, 1);
}
void ByteBuffer::WriteBool(bool v) {
    NeedWriter("WriteBool");
    Put(v ? 1 : 0, 1);
}
void ByteBuffer::WriteShort(std::int16_t v) {
    NeedWriter("WriteShort");
    // A negative value travels as its two's complement bits: -2 becomes 0xFFFE and is stored as FE
    // FF. ReadShort reverses the casts to restore the sign.
    Put(static_cast<std::uint16_t>(v), 2);
}
void ByteBuffer::WriteUShort(std::uint16_t v) {
    NeedWriter("WriteUShort");
    Put(v, 2);
}
void ByteBuffer::WriteInt(std::int32_t v) {
    NeedWriter("WriteInt");
    Put(static_cast<std::uint32_t>(v), 4);
}
void ByteBuffer::WriteUInt(std::uint32_t v) {
    NeedWriter("WriteUInt");
    Put(v, 4);
}
void ByteBuffer::WriteLong(std::int64_t v) {
    NeedWriter("WriteLong");
    Put(static_cast<std::uint64_t>(v), 8);
}
void ByteBuffer::WriteFloat(float v) {
    NeedWriter("WriteFloat");
    // Copies the bit pattern rather than converting the number, so ReadFloat returns exactly the
    // same bits. 1.0f is 0x3F800000, stored as 00 00 80 3F.
    Put(std::bit_cast<std::uint32_t>(v), 4);
}
void ByteBuffer::WriteDouble(double v) {
    NeedWriter("WriteDouble");
    Put(std::bit_cast<std::uint64_t>(v), 8);
}

void ByteBuffer::WriteString(const std::string& v) {
    NeedWriter("WriteString");
    // The limit applies to encoded bytes, not characters, and is tested before the count is
    // appended so that a refused text leaves no stray prefix.
    if (v.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("ByteBuffer.WriteString: " + std::to_string(v.size()) +
                                " UTF-8 bytes do not fit a 16-bit count (at most 65535)");
    Put(v.size(), 2);
    stream_.insert(stream_.end(), v.begin(), v.end());
}

// For ReadBytes to take these bytes back, the caller must first write their number with WriteInt.
void ByteBuffer::WriteBytes(const Bytes& v) {
    NeedWriter("WriteBytes");
    stream_.insert(stream_.end(), v.begin(), v.end());
}

void ByteBuffer::WriteDto(ByteBuffer& v) {
    NeedWriter("WriteDto");
    // Both branches insert from a copy, since inserting a vector's own range into itself is
    // undefined. ToBytes throws if `v` is not a writing buffer, before anything is appended here.
    WriteBytes(&v == this ? Bytes(stream_) : v.ToBytes());
}

std::uint8_t ByteBuffer::ReadByte() {
    return static_cast<std::uint8_t>(Get(1, "ReadByte"));
}
bool ByteBuffer::ReadBool() {
    return Get(1, "ReadBool") == 1;
}
std::int16_t ByteBuffer::ReadShort() {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Get(2, "ReadShort")));
}
std::uint16_t ByteBuffer::ReadUShort() {
    return static_cast<std::uint16_t>(Get(2, "ReadUShort"));
}
std::int32_t ByteBuffer::ReadInt() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4, "ReadInt")));
}
std::uint32_t ByteBuffer::ReadUInt() {
    return static_cast<std::uint32_t>(Get(4, "ReadUInt"));
}
std::int64_t ByteBuffer::ReadLong() {
    return static_cast<std::int64_t>(Get(8, "ReadLong"));
}
float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(Get(4, "ReadFloat")));
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(Get(8, "ReadDouble"));
}

std::string ByteBuffer::ReadString() {
    // Reading the count already moves the position by two, so the start is kept for rolling back
    // when the text is cut short.
    const std::size_t start = pos_;
    const std::size_t count = static_cast<std::size_t>(Get(2, "ReadString"));
    if (count > stream_.size() - pos_) {
        pos_ = start;  // a failed read reads nothing
        throw std::out_of_range("ByteBuffer.ReadString: a count of " + std::to_string(count) + " with " +
                                std::to_string(stream_.size() - start - 2) + " bytes left");
    }
    std::size_t at = Take(count, "ReadString");
    return std::string(stream_.begin() + static_cast<std::ptrdiff_t>(at),
                       stream_.begin() + static_cast<std::ptrdiff_t>(at + count));
}

ByteBuffer::Bytes ByteBuffer::ReadBytes() {
    const std::size_t start = pos_;
    const std::int32_t count = ReadInt();
    // Negative counts are caught before the cast, which would turn -1 into the largest size_t.
    // Bytes 02 00 00 00 AA BB pass and return AA BB.
    if (count < 0 || static_cast<std::size_t>(count) > stream_.size() - pos_) {
        pos_ = start;
        throw std::out_of_range("ByteBuffer.ReadBytes: a count of " + std::to_string(count) + " with " +
                                std::to_string(stream_.size() - start - 4) + " bytes left");
    }
    std::size_t at = Take(static_cast<std::size_t>(count), "ReadBytes");
    return Bytes(stream_.begin() + static_cast<std::ptrdiff_t>(at),
                 stream_.begin() + static_cast<std::ptrdiff_t>(at) + count);
}

// At the end of the data this returns an empty vector instead of throwing.
ByteBuffer::Bytes ByteBuffer::ReadBytesFromPos() {
    NeedReader("ReadBytesFromPos");
    std::size_t at = Take(stream_.size() - pos_, "ReadBytesFromPos");
    return Bytes(stream_.begin() + static_cast<std::ptrdiff_t>(at), stream_.end());
}

ByteBuffer::Bytes ByteBuffer::ToBytes() {
    NeedWriter("ToBytes");
    return stream_;
}

// Nothing is held back elsewhere, so only the mode check has an effect.
void ByteBuffer::Flush() {
    NeedWriter("Flush");
}

void ByteBuffer::SetData(const Bytes& data) {
    NeedReader("SetData");
    if (data.size() > stream_.size() - pos_)
        throw std::out_of_range("ByteBuffer.SetData: " + std::to_string(data.size()) +
                                " bytes do not fit the reading buffer at its position");
    // Overwrites unread bytes in place; as the position then moves past them, later reads continue
    // with what follows.
    std::copy(data.begin(), data.end(), stream_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += data.size();
}

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    // Assigning a new vector drops the old contents and storage, where clear() would keep the
    // capacity.
    stream_ = Bytes();
    pos_ = 0;
}

void ByteBuffer::Clear() {
    if (mode_ == Mode::Write) {
        stream_.clear();
        pos_ = 0;
    } else {
        // An already closed buffer also comes here and simply stays closed.
        Close();
    }
}

}  // namespace Ostrel::Framework

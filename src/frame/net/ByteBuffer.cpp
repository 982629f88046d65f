/*
 * Implements a message buffer that works in one direction, chosen by the constructor, over a byte
 * vector. Writes check the state and append to the end. Fixed-width reads go through Take, which
 * checks the length and moves the position, while counted reads cut their count to what is left
 * and move the position themselves. Byte order is built with shifts, so it does not depend on the
 * host.
 */
#include "frame/net/ByteBuffer.h"

#include "engine/text/Utf8.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

// Assembles the value in the unsigned type and converts at the end, so that the sign comes out
// right: the bytes FE FF FF FF become 0xFFFFFFFE and are returned as -2 for int32_t.
template <class T>
T LoadLittle(const uint8_t* p) {
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | static_cast<U>(U(p[i]) << (8 * i)));
    return static_cast<T>(v);
}

template <class U>
void StoreLittle(std::vector<uint8_t>& out, U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

template <class U>
void StoreBig(std::vector<uint8_t>& out, U v) {
    // The test reads i before the decrement, so the body sees sizeof(U) - 1 down to 0 and the loop
    // ends although i is unsigned.
    for (std::size_t i = sizeof(U); i-- > 0;) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

template <class U>
U LoadBig(const uint8_t* p) {
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>((v << 8) | p[i]);
    return v;
}

}  // namespace

ByteBuffer::ByteBuffer() : kind_(Kind::Write) {}

ByteBuffer::ByteBuffer(std::vector<uint8_t> data) : kind_(Kind::Read), data_(std::move(data)) {}

ByteBuffer::ByteBuffer(std::span<const uint8_t> data) : kind_(Kind::Read), data_(data.begin(), data.end()) {}

// A second Close throws as well. Swapping with an empty vector releases the storage, which clear()
// need not do.
void ByteBuffer::Close() {
    if (kind_ == Kind::Closed) throw std::logic_error("ByteBuffer: the buffer is closed");
    kind_ = Kind::Closed;
    std::vector<uint8_t>().swap(data_);
    position_ = 0;
}

// Writes go straight into data_, so nothing is left to flush and only the state check remains.
void ByteBuffer::Flush() {
    RequireWrite();
}

std::vector<uint8_t> ByteBuffer::ToBytes() const {
    RequireWrite();
    return data_;
}

// Closed is tested first, so that use after Close is reported as that and not as a wrong
// direction.
void ByteBuffer::RequireWrite() const {
    if (kind_ == Kind::Closed) throw std::logic_error("ByteBuffer: the buffer is closed");
    if (kind_ != Kind::Write) throw std::logic_error("ByteBuffer: a read buffer cannot be written");
}

void ByteBuffer::RequireRead() const {
    if (kind_ == Kind::Closed) throw std::logic_error("ByteBuffer: the buffer is closed");
    if (kind_ != Kind::Read) throw std::logic_error("ByteBuffer: a write buffer cannot be read");
}

void ByteBuffer::AppendInt16(std::vector<uint8_t>& out, uint16_t v) {
    StoreLittle(out, v);
}
void ByteBuffer::AppendInt32(std::vector<uint8_t>& out, int32_t v) {
    StoreLittle(out, static_cast<uint32_t>(v));
}
void ByteBuffer::AppendInt64(std::vector<uint8_t>& out, int64_t v) {
    StoreLittle(out, static_cast<uint64_t>(v));
}

void ByteBuffer::WriteByte(uint8_t v) {
    RequireWrite();
    data_.push_back(v);
}

void ByteBuffer::WriteShort(uint16_t v) {
    RequireWrite();
    AppendInt16(data_, v);
}

void ByteBuffer::WriteInt(int32_t v) {
    RequireWrite();
    AppendInt32(data_, v);
}

void ByteBuffer::WriteLong(int64_t v) {
    RequireWrite();
    AppendInt64(data_, v);
}

// Sends the bit pattern with the highest byte first: 1.0f is 0x3F800000 and goes out as 3F 80 00
// 00.
void ByteBuffer::WriteFloat(float v) {
    RequireWrite();
    StoreBig(data_, std::bit_cast<uint32_t>(v));
}

void ByteBuffer::WriteDouble(double v) {
    RequireWrite();
    StoreBig(data_, std::bit_cast<uint64_t>(v));
}

void ByteBuffer::WriteString(std::string_view utf8) {
    RequireWrite();
    // A longer text would wrap its count and leave the reader out of step with the message.
    if (utf8.size() > 0xFFFF)
        throw std::length_error("ByteBuffer.WriteString: text of " + std::to_string(utf8.size()) +
                                " bytes exceeds the 65535-byte limit of its count");
    AppendInt16(data_, static_cast<uint16_t>(utf8.size()));
    data_.insert(data_.end(), utf8.begin(), utf8.end());
}

void ByteBuffer::WriteBytes(std::span<const uint8_t> bytes) {
    RequireWrite();
    // A larger size would turn negative in the signed count, which TakeCountedBytes rejects.
    if (bytes.size() > 0x7FFFFFFF) throw std::length_error("ByteBuffer.WriteBytes: byte array too long");
    AppendInt32(data_, static_cast<int32_t>(bytes.size()));
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ByteBuffer::WriteBuffer(std::string_view bytes) {
    WriteBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

const uint8_t* ByteBuffer::Take(std::size_t n) {
    RequireRead();
    // Compares n with the remainder because position_ never passes the end, whereas position_ + n
    // could wrap for a huge n. The returned pointer leads into data_ and is valid until Close.
    if (data_.size() - position_ < n) {
        position_ = data_.size();
        throw std::out_of_range("ByteBuffer: read past the end of the data");
    }
    const uint8_t* p = data_.data() + position_;
    position_ += n;
    return p;
}

uint8_t ByteBuffer::ReadByte() {
    return *Take(1);
}
uint16_t ByteBuffer::ReadShort() {
    return LoadLittle<uint16_t>(Take(2));
}
int32_t ByteBuffer::ReadInt() {
    return LoadLittle<int32_t>(Take(4));
}
int64_t ByteBuffer::ReadLong() {
    return LoadLittle<int64_t>(Take(8));
}
float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(LoadBig<uint32_t>(Take(4)));
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(LoadBig<uint64_t>(Take(8)));
}

std::string ByteBuffer::ReadString() {
    std::size_t count = ReadShort();
    // A count beyond the end is cut, not refused: a count of 10 with 4 bytes left reads 4 and
    // leaves the reader at the end.
    std::size_t n = std::min(count, data_.size() - position_);
    std::string text = engine::DecodeUtf8({reinterpret_cast<const char*>(data_.data() + position_), n});
    // Moves by the raw bytes taken, not by the size of the decoded text.
    position_ += n;
    return text;
}

// Only the count itself is consumed here; the caller must copy the returned number of bytes and
// advance position_ by it. ReadInt brings the direction check, so the callers need none of their
// own.
std::size_t ByteBuffer::TakeCountedBytes() {
    int32_t count = ReadInt();
    if (count < 0)
        throw std::invalid_argument("ByteBuffer: negative byte-array count " + std::to_string(count));
    return std::min(static_cast<std::size_t>(count), data_.size() - position_);
}

std::vector<uint8_t> ByteBuffer::ReadBytes() {
    std::size_t n = TakeCountedBytes();
    std::vector<uint8_t> bytes(data_.begin() + static_cast<std::ptrdiff_t>(position_),
                               data_.begin() + static_cast<std::ptrdiff_t>(position_ + n));
    position_ += n;
    return bytes;
}

// Unlike ReadString, this does not decode the bytes, so they come back unchanged, zero bytes
// included.
std::string ByteBuffer::ReadBuffer() {
    std::size_t n = TakeCountedBytes();
    std::string bytes(reinterpret_cast<const char*>(data_.data() + position_), n);
    position_ += n;
    return bytes;
}

std::size_t ByteBuffer::Remaining() const {
    RequireRead();
    return data_.size() - position_;
}

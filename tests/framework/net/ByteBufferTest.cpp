/*
 * Checks ByteBuffer in its two modes: made without data it is a writer, made over bytes it is a
 * reader, and using one as the other is a logic error. A table runs each value type through a
 * writer and a separate reader against the same expected bytes. The later tests cover nested
 * buffers, overwriting in place, bad counts, and what Clear and Close leave usable. A read that
 * fails must leave the position where it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/net/ByteBuffer.h"

namespace {

using Ostrel::Framework::ByteBuffer;
using Bytes = std::vector<std::uint8_t>;

// One value written, the bytes it gives, and a reader that checks it reads back.
struct Case {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    // Serves both as the expected output and as the reader's input, so a mistake made equally in
    // writing and reading cannot cancel itself out.
    Bytes bytes;
    // Has to consume all the bytes, because the loop checks that nothing is left afterwards.
    std::function<void(ByteBuffer&)> readBack;
};

TEST(FrameworkByteBuffer, EveryValueWritesItsLittleEndianBytesAndReadsBack) {
    // The low byte comes first throughout: 258 is 0x0102 and gives 02 01 00 00, and 1.0f has the
    // bit pattern 0x3F800000 and gives 00 00 80 3F.
    const std::vector<Case> cases = {
        {"byte",
         [](ByteBuffer& b) { b.WriteByte(0xAB); },
         {0xAB},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadByte(), 0xAB); }},
        {"bool true",
         [](ByteBuffer& b) { b.WriteBool(true); },
         {1},
         [](ByteBuffer& b) { EXPECT_TRUE(b.ReadBool()); }},
        {"bool false",
         [](ByteBuffer& b) { b.WriteBool(false); },
         {0},
         [](ByteBuffer& b) { EXPECT_FALSE(b.ReadBool()); }},
        {"short",
         [](ByteBuffer& b) { b.WriteShort(-2); },
         {0xFE, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadShort(), -2); }},
        {"ushort",
         [](ByteBuffer& b) { b.WriteUShort(0xFFFE); },
         {0xFE, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadUShort(), 0xFFFE); }},
        {"int",
         [](ByteBuffer& b) { b.WriteInt(258); },
         {0x02, 0x01, 0, 0},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), 258); }},
        {"int min",
         [](ByteBuffer& b) { b.WriteInt(std::numeric_limits<std::int32_t>::min()); },
         {0, 0, 0, 0x80},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), std::numeric_limits<std::int32_t>::min()); }},
        {"uint",
         [](ByteBuffer& b) { b.WriteUInt(0xFFFFFFFFu); },
         {0xFF, 0xFF, 0xFF, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadUInt(), 0xFFFFFFFFu); }},
        {"long",
         [](ByteBuffer& b) { b.WriteLong(0x0102030405060708LL); },
         {8, 7, 6, 5, 4, 3, 2, 1},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadLong(), 0x0102030405060708LL); }},
        {"float",
         [](ByteBuffer& b) { b.WriteFloat(1.0f); },
         {0, 0, 0x80, 0x3F},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadFloat(), 1.0f); }},
        {"double",
         [](ByteBuffer& b) { b.WriteDouble(-2.5); },
         {0, 0, 0, 0, 0, 0, 0x04, 0xC0},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadDouble(), -2.5); }},
        {"string and int",
         [](ByteBuffer& b) {
             // A string is a two-byte length followed by its bytes. The length counts bytes, not
             // characters, so the single accented letter in the next case also has length 2.
             b.WriteString("ab");
             b.WriteInt(1);
         },
         {2, 0, 'a', 'b', 1, 0, 0, 0},
         [](ByteBuffer& b) {
             EXPECT_EQ(b.ReadString(), "ab");
             // Reading a further value shows that the string read stopped exactly at its count.
             EXPECT_EQ(b.ReadInt(), 1);
         }},
        {"UTF-8 string",
         [](ByteBuffer& b) { b.WriteString("\xC3\xA9"); },
         {2, 0, 0xC3, 0xA9},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadString(), "\xC3\xA9"); }},
        {"bytes without a count",
         [](ByteBuffer& b) {
             // No count is written, so the reader can only take these back as everything that
             // remains.
             b.WriteBytes({9, 8});
         },
         {9, 8},
         [](ByteBuffer& b) {
             EXPECT_EQ(b.ReadBytesFromPos(), (Bytes{9, 8}));
         }},
        {"counted bytes",
         [](ByteBuffer& b) {
             // ReadBytes expects a four-byte count in front, and WriteBytes does not add one, so
             // the writer has to supply it.
             b.WriteInt(2);
             b.WriteBytes({9, 8});
         },
         {2, 0, 0, 0, 9, 8},
         [](ByteBuffer& b) {
             EXPECT_EQ(b.ReadBytes(), (Bytes{9, 8}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer writer;
        c.write(writer);
        // Flush must not alter the content; other tests call ToBytes without it and get their
        // bytes too.
        writer.Flush();
        EXPECT_EQ(writer.ToBytes(), c.bytes);
        ByteBuffer reader(c.bytes);
        c.readBack(reader);
        EXPECT_TRUE(reader.ReadBytesFromPos().empty());  // everything was read
    }
}

TEST(FrameworkByteBuffer, ReadingHelpersAndNestedBuffers) {
    ByteBuffer reader(Bytes{1, 0, 0, 0, 5, 6, 7, 8});
    EXPECT_EQ(reader.ReadInt(), 1);
    EXPECT_EQ(reader.ReadBytesFromPos(), (Bytes{5, 6, 7, 8}));

    EXPECT_FALSE(ByteBuffer(Bytes{2}).ReadBool());  // only 1 is true
    ByteBuffer inner;
    inner.WriteUShort(7);
    ByteBuffer outer;
    outer.WriteByte(1);
    // The nested buffer's bytes are appended with no count: the ushort 7 adds just 07 00 after the
    // leading 1.
    outer.WriteDto(inner);
    EXPECT_EQ(outer.ToBytes(), (Bytes{1, 7, 0}));

    ByteBuffer patched(Bytes{1, 2, 3, 4});
    // Moves the position to 1, so SetData overwrites indexes 1 and 2 and leaves the position at 3,
    // where the 4 is.
    patched.ReadByte();
    patched.SetData({9, 9});  // over the bytes at the reading position, which moves past them
    EXPECT_EQ(patched.ReadByte(), 4);
    // The position is now 4, the end of the data, so even one byte has no room.
    EXPECT_THROW(patched.SetData({1}), std::out_of_range);  // the buffer does not grow
}

TEST(FrameworkByteBuffer, MisuseAndBadCountsAreErrorsThatReadNothing) {
    ByteBuffer writer;
    EXPECT_THROW(writer.ReadByte(), std::logic_error);
    EXPECT_THROW(writer.ReadBytesFromPos(), std::logic_error);
    EXPECT_THROW(writer.SetData({1}), std::logic_error);
    // The length field has two bytes and holds at most 65535, so one byte more is refused before
    // the count is written.
    EXPECT_THROW(writer.WriteString(std::string(65536, 'x')), std::length_error);
    EXPECT_TRUE(writer.ToBytes().empty());  // nothing of the failed write
    writer.WriteString(std::string(65535, 'x'));
    // 65535 bytes of text plus the two-byte length.
    EXPECT_EQ(writer.ToBytes().size(), 65537u);

    // The count says 3 but only two bytes follow.
    ByteBuffer reader(Bytes{3, 0, 'a', 'b'});
    EXPECT_THROW(reader.WriteInt(1), std::logic_error);
    EXPECT_THROW(reader.ToBytes(), std::logic_error);
    EXPECT_THROW(reader.ReadString(), std::out_of_range);  // a count past the end
    EXPECT_EQ(reader.ReadUShort(), 3);                     // the failed read took nothing
    // Two bytes remain and an int needs four; the next read still gets 'a', so the position has
    // not moved.
    EXPECT_THROW(reader.ReadInt(), std::out_of_range);
    EXPECT_EQ(reader.ReadByte(), 'a');

    struct BadCount {
        const char* name;
        Bytes bytes;
    };
    // Read as a signed int, the first count is -1. The second asks for 5 bytes where 2 remain, the
    // third is the largest int, which could overflow if added to a position, and the last is too
    // short to hold a count.
    for (const BadCount& c :
         {BadCount{"negative", {0xFF, 0xFF, 0xFF, 0xFF, 1}}, BadCount{"oversize", {0x05, 0, 0, 0, 1, 2}},
          BadCount{"huge", {0xFF, 0xFF, 0xFF, 0x7F}}, BadCount{"short count", {1, 0}}}) {
        SCOPED_TRACE(c.name);
        ByteBuffer b(c.bytes);
        EXPECT_THROW(b.ReadBytes(), std::out_of_range);
        // Getting back all the bytes, count included, shows that the position returned to the
        // start.
        EXPECT_EQ(b.ReadBytesFromPos(), c.bytes);
    }
}

TEST(FrameworkByteBuffer, ClearEmptiesAWriterAndClosesAReader) {
    ByteBuffer writer;
    writer.WriteInt(5);
    // A cleared writer stays open and starts again from nothing, whereas the cleared reader below
    // refuses further reads.
    writer.Clear();
    EXPECT_TRUE(writer.ToBytes().empty());
    writer.WriteByte(1);
    EXPECT_EQ(writer.ToBytes(), Bytes{1});

    ByteBuffer reader(Bytes{1, 2});
    reader.Clear();
    EXPECT_THROW(reader.ReadByte(), std::logic_error);

    // Unlike Clear, Close ends the writer for good: writing and fetching the bytes both fail from
    // here on.
    writer.Close();
    EXPECT_THROW(writer.WriteByte(1), std::logic_error);
    EXPECT_THROW(writer.ToBytes(), std::logic_error);
    EXPECT_THROW(writer.ReadByte(), std::logic_error);

    ByteBuffer none(std::nullopt);  // made with no data: a writer
    none.WriteByte(3);
    EXPECT_EQ(none.ToBytes(), Bytes{3});
}

}  // namespace

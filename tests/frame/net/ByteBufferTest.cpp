#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "frame/net/ByteBuffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One value of each wire type: how to write it, the bytes it becomes, and a check that reading
// those bytes gives the value back and consumes all of them.
struct WireCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    Bytes bytes;
    std::function<void(ByteBuffer&)> readBack;
};

std::vector<WireCase> WireCases() {
    return {
        {"byte 0",
         [](ByteBuffer& b) { b.WriteByte(0); },
         {0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadByte(), 0); }},
        {"byte 255",
         [](ByteBuffer& b) { b.WriteByte(255); },
         {0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadByte(), 255); }},
        {"short 2",
         [](ByteBuffer& b) { b.WriteShort(2); },
         {0x02, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadShort(), 2); }},
        {"short 65535 stays unsigned",
         [](ByteBuffer& b) { b.WriteShort(65535); },
         {0xFF, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadShort(), 65535); }},
        {"short 0x1234 little-endian",
         [](ByteBuffer& b) { b.WriteShort(0x1234); },
         {0x34, 0x12},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadShort(), 0x1234); }},
        {"int 1",
         [](ByteBuffer& b) { b.WriteInt(1); },
         {0x01, 0x00, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), 1); }},
        {"int -2",
         [](ByteBuffer& b) { b.WriteInt(-2); },
         {0xFE, 0xFF, 0xFF, 0xFF},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), -2); }},
        {"int 0x12345678",
         [](ByteBuffer& b) { b.WriteInt(0x12345678); },
         {0x78, 0x56, 0x34, 0x12},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), 0x12345678); }},
        {"int min",
         [](ByteBuffer& b) { b.WriteInt(std::numeric_limits<int32_t>::min()); },
         {0x00, 0x00, 0x00, 0x80},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadInt(), std::numeric_limits<int32_t>::min()); }},
        {"long 1700000000000",
         [](ByteBuffer& b) { b.WriteLong(1700000000000LL); },
         {0x00, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadLong(), 1700000000000LL); }},
        {"long -1", [](ByteBuffer& b) { b.WriteLong(-1); }, Bytes(8, 0xFF),
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadLong(), -1); }},
        {"float 1.0 big-endian",
         [](ByteBuffer& b) { b.WriteFloat(1.0f); },
         {0x3F, 0x80, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadFloat(), 1.0f); }},
        {"float -2.5",
         [](ByteBuffer& b) { b.WriteFloat(-2.5f); },
         {0xC0, 0x20, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadFloat(), -2.5f); }},
        {"float 0.1 keeps single precision",
         [](ByteBuffer& b) { b.WriteFloat(0.1f); },
         {0x3D, 0xCC, 0xCC, 0xCD},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadFloat(), 0.1f); }},
        {"double 1.0 big-endian",
         [](ByteBuffer& b) { b.WriteDouble(1.0); },
         {0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadDouble(), 1.0); }},
        {"double 0.1",
         [](ByteBuffer& b) { b.WriteDouble(0.1); },
         {0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadDouble(), 0.1); }},
        {"string ab",
         [](ByteBuffer& b) { b.WriteString("ab"); },
         {0x02, 0x00, 0x61, 0x62},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadString(), "ab"); }},
        {"empty string",
         [](ByteBuffer& b) { b.WriteString(""); },
         {0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadString(), ""); }},
        {"string counts UTF-8 bytes",
         [](ByteBuffer& b) { b.WriteString("\xE4\xBD\xA0"); },
         {0x03, 0x00, 0xE4, 0xBD, 0xA0},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadString(), "\xE4\xBD\xA0"); }},
        {"bytes 01 02 03",
         [](ByteBuffer& b) {
             b.WriteBytes(Bytes{1, 2, 3});
         },
         {0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03},
         [](ByteBuffer& b) {
             EXPECT_EQ(b.ReadBytes(), (Bytes{1, 2, 3}));
         }},
        {"empty bytes",
         [](ByteBuffer& b) { b.WriteBytes(Bytes{}); },
         {0x00, 0x00, 0x00, 0x00},
         [](ByteBuffer& b) { EXPECT_TRUE(b.ReadBytes().empty()); }},
        {"Lua string with a zero byte",
         [](ByteBuffer& b) { b.WriteBuffer(std::string("a\0b", 3)); },
         {0x03, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62},
         [](ByteBuffer& b) { EXPECT_EQ(b.ReadBuffer(), std::string("a\0b", 3)); }},
    };
}

TEST(ByteBuffer, EveryWireTypeBothWays) {
    for (const auto& c : WireCases()) {
        SCOPED_TRACE(c.name);
        ByteBuffer out;
        c.write(out);
        EXPECT_EQ(out.ToBytes(), c.bytes);
        ByteBuffer in(c.bytes);
        c.readBack(in);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ByteBuffer, ValuesFollowEachOtherAndToBytesReturnsTheWholeBuffer) {
    ByteBuffer out;
    out.WriteInt(1);
    out.WriteShort(2);
    EXPECT_EQ(out.ToBytes(), (Bytes{1, 0, 0, 0, 2, 0}));
    out.WriteString("ab");
    out.Flush();
    EXPECT_EQ(out.ToBytes(), (Bytes{1, 0, 0, 0, 2, 0, 2, 0, 0x61, 0x62}));

    ByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadInt(), 1);
    EXPECT_EQ(in.ReadShort(), 2);
    EXPECT_EQ(in.ReadString(), "ab");
}

TEST(ByteBuffer, NanAndInfinityKeepTheirBits) {
    ByteBuffer out;
    out.WriteFloat(std::numeric_limits<float>::infinity());
    out.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    ByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadFloat(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(in.ReadDouble()));
}

template <class E>
void ExpectError(const char* what, const std::function<void()>& op) {
    SCOPED_TRACE(what);
    try {
        op();
        ADD_FAILURE() << "no error";
    } catch (const E&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong error: " << e.what();
    }
}

TEST(ByteBuffer, ReadsPastTheEndAreErrorsAndLeaveTheReaderAtTheEnd) {
    struct Case {
        const char* name;
        Bytes data;
        std::function<void(ByteBuffer&)> read;
    };
    const Case cases[] = {
        {"ReadInt on nothing", {}, [](ByteBuffer& b) { b.ReadInt(); }},
        {"ReadByte on nothing", {}, [](ByteBuffer& b) { b.ReadByte(); }},
        {"ReadShort on one byte", {1}, [](ByteBuffer& b) { b.ReadShort(); }},
        {"ReadInt on three bytes", {1, 2, 3}, [](ByteBuffer& b) { b.ReadInt(); }},
        {"ReadLong on seven bytes", Bytes(7, 1), [](ByteBuffer& b) { b.ReadLong(); }},
        {"ReadFloat on two bytes", {1, 2}, [](ByteBuffer& b) { b.ReadFloat(); }},
        {"ReadDouble on four bytes", {1, 2, 3, 4}, [](ByteBuffer& b) { b.ReadDouble(); }},
        {"ReadString count cut short", {5}, [](ByteBuffer& b) { b.ReadString(); }},
        {"ReadBytes count cut short", {5, 0}, [](ByteBuffer& b) { b.ReadBytes(); }},
        {"ReadBuffer count cut short", {5, 0, 0}, [](ByteBuffer& b) { b.ReadBuffer(); }},
    };
    for (const auto& c : cases) {
        ByteBuffer in(c.data);
        ExpectError<std::out_of_range>(c.name, [&] { c.read(in); });
        EXPECT_EQ(in.Remaining(), 0u) << c.name;
    }
}

TEST(ByteBuffer, CountedReadsReturnWhatIsThereAndRefuseNegativeCounts) {
    ByteBuffer s(Bytes{5, 0, 'a', 'b'});
    EXPECT_EQ(s.ReadString(), "ab");
    ByteBuffer b(Bytes{9, 0, 0, 0, 1, 2});
    EXPECT_EQ(b.ReadBytes(), (Bytes{1, 2}));
    ByteBuffer lua(Bytes{9, 0, 0, 0, 1, 2});
    EXPECT_EQ(lua.ReadBuffer(), std::string("\x01\x02"));
    // A string count above 32767 is unsigned, not negative.
    Bytes big{0x00, 0x80};
    big.insert(big.end(), 0x8000, 'x');
    ByteBuffer longText(big);
    EXPECT_EQ(longText.ReadString().size(), 0x8000u);

    ByteBuffer negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1});
    ExpectError<std::invalid_argument>("negative ReadBytes", [&] { negative.ReadBytes(); });
    ByteBuffer negativeLua(Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    ExpectError<std::invalid_argument>("negative ReadBuffer", [&] { negativeLua.ReadBuffer(); });
}

TEST(ByteBuffer, WrongKindAndClosedBuffersRefuseEveryOperation) {
    ByteBuffer reader(Bytes{1, 2, 3, 4});
    ExpectError<std::logic_error>("write on a read buffer", [&] { reader.WriteInt(1); });
    ExpectError<std::logic_error>("ToBytes on a read buffer", [&] { reader.ToBytes(); });
    ExpectError<std::logic_error>("Flush on a read buffer", [&] { reader.Flush(); });
    EXPECT_EQ(reader.ReadInt(), 0x04030201);  // left as it was

    ByteBuffer writer;
    writer.WriteByte(7);
    ExpectError<std::logic_error>("read on a write buffer", [&] { writer.ReadByte(); });
    EXPECT_EQ(writer.ToBytes(), Bytes{7});

    writer.Close();
    ExpectError<std::logic_error>("write after Close", [&] { writer.WriteByte(1); });
    ExpectError<std::logic_error>("ToBytes after Close", [&] { writer.ToBytes(); });
    ExpectError<std::logic_error>("Close after Close", [&] { writer.Close(); });
    reader.Close();
    ExpectError<std::logic_error>("read after Close", [&] { reader.ReadByte(); });
}

TEST(ByteBuffer, TooLongTextIsRefusedWithNothingAppended) {
    ByteBuffer out;
    out.WriteString(std::string(65535, 'a'));
    EXPECT_EQ(out.ToBytes().size(), 65537u);
    ExpectError<std::length_error>("65536-byte text", [&] { out.WriteString(std::string(65536, 'a')); });
    EXPECT_EQ(out.ToBytes().size(), 65537u);
}

}  // namespace

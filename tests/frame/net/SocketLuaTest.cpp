/*
 * Runs Lua scripts against the bound ByteBuffer and NetworkManager and checks both directions of
 * the bridge. The fixture publishes a manager as the global net and defines a Network table;
 * queued events go to Network.OnSocket when player.Step() runs a frame, and net's methods call
 * back into Network or out to the socket. Scripts leave their results in Network, and Run fetches
 * them for the C++ checks. The last test joins it all with a real loopback connection.
 */
#include <gtest/gtest.h>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/Stack.h"
#include "brevin/engine/EngineLua.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/net/NetworkManager.h"
#include "frame/net/SocketLua.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/HostLua.h"
#include "frame/util/Util.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/WaitUntil.h"

namespace {

using DravikGame::NetworkManager;

class SocketLuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkManager::ClearEvents();
        AppConst::ResetToDefaults();
        manager = engine::GameObject::Create("root")->AddComponent<NetworkManager>();
        state = brevin::test::StateWith(nullptr);
        // The engine and manager bindings are registered before the manager is pushed and before
        // any script uses it.
        brevin::RegisterEngine(*state);
        RegisterManagerBasesLua(*state);
        RegisterSocketLua(*state);
        // Gives Util the Lua state of this test. The resolver refers to the fixture, so TearDown
        // has to remove it before the fixture is destroyed.
        Util::SetLuaStateResolver([this] { return state.get(); });
        brevin::Stack<NetworkManager*>::Push(state->L(), manager);
        lua_setglobal(state->L(), "net");
        // Try turns a script error into two return values, false and the text. OnSocket records
        // each code and, if there is a buffer, its first short, so it suits status events but not
        // message bodies.
        state->DoString(R"(
            function Try(f, ...) local ok, e = pcall(f, ...) return ok, tostring(e) end
            Network = { got = {}, shorts = {} }
            function Network.OnSocket(code, buffer)
                table.insert(Network.got, code)
                if buffer then table.insert(Network.shorts, buffer:ReadShort()) end
            end
            function Network.Start() Network.started = true end
            function Network.SendMessageError(text) Network.sendError = text end
            function Network.Sum(a, b) return a + b, "sum" end
            function Network.Again(n) return net:CallMethod("Again", n + 1) end
            function Network.Count(...) return select("#", ...) end
        )");
    }
    void TearDown() override {
        Util::SetLuaStateResolver(nullptr);
        NetworkManager::ClearEvents();
        AppConst::ResetToDefaults();
    }

    // Wraps the chunk in a global function to get its return values. Locals end with the call;
    // what must last goes into Network. A failed call gives an empty vector, so at(0) on the
    // result throws. The closing end is added on the same line, so a chunk must not finish with a
    // Lua comment.
    std::vector<brevin::Value> Run(const std::string& chunk) {
        state->DoString("function Chunk() " + chunk + " end");
        auto results = state->CallFunction("Chunk", {});
        return results ? *results : std::vector<brevin::Value>{};
    }

    testsupport::SteppedPlayer player;
    NetworkManager* manager = nullptr;
    std::unique_ptr<brevin::State> state;
};

TEST_F(SocketLuaTest, ScriptsBuildAndReadMessages) {
    auto built = Run(R"(
        local b = ByteBuffer.New()
        b:WriteInt(1) b:WriteShort(2) b:WriteString("ab")
        b:WriteFloat(1.0) b:WriteDouble(1.0) b:WriteBytes("\1\2\3") b:WriteBuffer("x\0y")
        b:WriteLong(1700000000000) b:WriteByte(255)
        b:Flush()
        return b:ToBytes())");
    ASSERT_EQ(built.size(), 1u);
    // Integers are little-endian, the float and double big-endian. A string has a two-byte length;
    // WriteBytes and WriteBuffer use four. The length 45 is given because the data holds zero
    // bytes, and the literal is split before ab because a and b would otherwise be read as digits
    // of the hex escape.
    const std::string expected(
        "\x01\x00\x00\x00\x02\x00\x02\x00"
        "ab"
        "\x3F\x80\x00\x00\x3F\xF0\x00\x00\x00\x00\x00\x00"
        "\x03\x00\x00\x00\x01\x02\x03\x03\x00\x00\x00x\0y"
        "\x00\x68\xE5\xCF\x8B\x01\x00\x00\xFF",
        45);
    EXPECT_EQ(built[0].AsString(), expected);

    // Fields carry no type marks, so the reads must follow the order of the writes exactly.
    state->DoString(
        "function ReadBack(s) local r = ByteBuffer.New(s) return r:ReadInt(), r:ReadShort(), "
        "r:ReadString(), r:ReadFloat(), r:ReadDouble(), r:ReadBytes(), r:ReadBuffer(), "
        "r:ReadLong(), r:ReadByte() end");
    auto read = state->CallFunction("ReadBack", {brevin::Value(expected)});
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 9u);
    EXPECT_EQ((*read)[0].AsNumber(), 1);
    EXPECT_EQ((*read)[1].AsNumber(), 2);
    EXPECT_EQ((*read)[2].AsString(), "ab");
    EXPECT_EQ((*read)[3].AsNumber(), 1.0);
    EXPECT_EQ((*read)[4].AsNumber(), 1.0);
    EXPECT_EQ((*read)[5].AsString(), "\x01\x02\x03");
    EXPECT_EQ((*read)[6].AsString(), std::string("x\0y", 3));
    EXPECT_EQ((*read)[7].AsNumber(), 1700000000000.0);
    EXPECT_EQ((*read)[8].AsNumber(), 255);

    // Shorts are read as unsigned: two 255 bytes give 65535, not -1.
    auto unsignedShort = Run(R"(return ByteBuffer.New("\255\255"):ReadShort())");
    EXPECT_EQ(unsignedShort.at(0).AsNumber(), 65535);
    // An explicit nil counts as no argument and gives a write buffer; a string gives a read
    // buffer.
    auto nilIsWrite = Run(R"(local b = ByteBuffer.New(nil) b:WriteByte(7) return b:ToBytes())");
    EXPECT_EQ(nilIsWrite.at(0).AsString(), "\x07");
}

TEST_F(SocketLuaTest, MisuseIsAScriptError) {
    // Each chunk goes through Try, so it returns false and a text to search. In the last case the
    // four 255 bytes form the count -1, which is refused before any data is read.
    const struct {
        const char* chunk;
        const char* message;
    } cases[] = {
        {R"(return Try(function() return ByteBuffer.New(""):ReadInt() end))",
         "read past the end of the data"},
        {R"(return Try(function() return ByteBuffer.New("\1\0"):ReadLong() end))",
         "read past the end of the data"},
        {R"(return Try(function() return ByteBuffer.New("a", "b") end))",
         "invalid arguments to ctor method: ByteBuffer.New"},
        {R"(return Try(function() ByteBuffer.New("abcd"):WriteInt(1) end))",
         "a read buffer cannot be written"},
        {R"(return Try(function() return ByteBuffer.New():ReadByte() end))", "a write buffer cannot be read"},
        {R"(return Try(function() local b = ByteBuffer.New() b:Close() b:WriteByte(1) end))", "closed"},
        {R"(return Try(function() ByteBuffer.New():WriteBytes(nil) end))", "bad argument"},
        {R"(return Try(function() return ByteBuffer.New("\255\255\255\255"):ReadBytes() end))",
         "negative byte-array count"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chunk);
        auto r = Run(c.chunk);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_FALSE(r[0].AsBool());
        EXPECT_NE(r[1].AsString().find(c.message), std::string::npos) << r[1].AsString();
    }
}

TEST_F(SocketLuaTest, EventsReachNetworkOnSocketAtMostTheCapPerFrame) {
    Run("for i = 1, 10 do DravikGame.NetworkManager.AddEvent(i, nil) end");
    std::vector<double> perFrame;
    for (int frame = 0; frame < 3; ++frame) {
        player.Step();
        perFrame.push_back(Run("return #Network.got").at(0).AsNumber());
    }
    // Running totals, not counts per frame: 4, then 4 more, then the last 2.
    EXPECT_EQ(perFrame, (std::vector<double>{4, 8, 10}));
    // With a cap of 0 the event stays queued. The bytes are wrapped in a second ByteBuffer because
    // OnSocket reads from it, and a write buffer cannot be read.
    Run(R"(
        net.oneFpsEventMax = 0
        local b = ByteBuffer.New() b:WriteShort(103)
        DravikGame.NetworkManager.AddEvent(103, ByteBuffer.New(b:ToBytes())))");
    player.Step();
    EXPECT_EQ(Run("return #Network.got").at(0).AsNumber(), 10);
    EXPECT_EQ(Run("return net.oneFpsEventMax").at(0).AsNumber(), 0);
    Run("net.oneFpsEventMax = 4");
    player.Step();
    // The first ten events had no buffer, so the eleventh code goes with the first short.
    auto last = Run("return Network.got[11], Network.shorts[1]");
    EXPECT_EQ(last.at(0).AsNumber(), 103);
    EXPECT_EQ(last.at(1).AsNumber(), 103);
}

TEST_F(SocketLuaTest, AMissingOnSocketIsReportedAndTheDrainGoesOn) {
    engine::LogCapture log;
    Run("Network.OnSocket = nil DravikGame.NetworkManager.AddEvent(1, nil) "
        "DravikGame.NetworkManager.AddEvent(2, nil)");
    player.Step();
    // Both events are taken off the queue in one frame even though neither finds its function.
    EXPECT_EQ(NetworkManager::PendingEvents(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lua function Network.OnSocket not exists"));
}

TEST_F(SocketLuaTest, TheManagerIsAComponentOfItsObjectInLua) {
    // Handed to Lua as a plain component, as a lookup by type does, it is the same live manager.
    brevin::Stack<engine::Component*>::Push(state->L(), manager);
    lua_setglobal(state->L(), "asComponent");
    // Comparing equal to net and reaching oneFpsEventMax shows that the value pushed as a base
    // type still acts as the full manager.
    auto r = Run(R"(
        return asComponent == net, net.gameObject and net.gameObject.name, asComponent.enabled,
               asComponent.oneFpsEventMax)");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].AsBool());
    EXPECT_EQ(r[1].AsString(), "root");
    EXPECT_TRUE(r[2].AsBool());
    EXPECT_EQ(r[3].AsNumber(), 4);
}

TEST_F(SocketLuaTest, ManagerMembersCallTheNetworkModule) {
    Run("net:OnInit()");
    EXPECT_TRUE(Run("return Network.started").at(0).AsBool());
    auto sum = Run("return net:CallMethod('Sum', 2, 3)");
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum[0].AsNumber(), 5);
    EXPECT_EQ(sum[1].AsString(), "sum");
    // Recursion through the manager's bridge ends in an error the script can catch.
    auto deep = Run("return Try(Network.Again, 0)");
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_FALSE(deep[0].AsBool());
    EXPECT_NE(deep[1].AsString().find("stack overflow"), std::string::npos) << deep[1].AsString();
    // None, one or several trailing values, or one array of them.
    for (const auto& [chunk, n] : {std::pair{"return net:CallMethod('Count')", 0},
                                   {"return net:CallMethod('Count', 1)", 1},
                                   {"return net:CallMethod('Count', 1, nil, 'x')", 3},
                                   {"return net:CallMethod('Count', {1, 2})", 2}})
        EXPECT_EQ(Run(chunk).at(0).AsNumber(), n) << chunk;

    // There is no connection, so the send ends in Network.SendMessageError, which gets its
    // argument as the text 1. The doubled backslash leaves the escape for Lua to read.
    AppConst::AESEncryptBol = 0;
    testsupport::QuietLog quiet;
    Run("local b = ByteBuffer.New() b:WriteInt(5) b:WriteBytes('\\1') net:SendMessage(b)");
    EXPECT_EQ(Run("return Network.sendError").at(0).AsString(), "1");
}

TEST_F(SocketLuaTest, AScriptTalksToTheServerEndToEnd) {
    testsupport::TcpTestServer server;
    AppConst::AESEncryptBol = 0;
    // SendConnect takes no arguments in the script, so the target has to be in AppConst before the
    // chunk runs.
    AppConst::SocketAddress = "127.0.0.1";
    AppConst::SocketPort = server.port();
    // Codes up to 104 are status reports, so the script treats anything above as a message. Its
    // buffer starts after the id, and ReadBuffer takes the four-byte length and the body.
    Run(R"(
        function Network.OnSocket(code, buffer)
            table.insert(Network.got, code)
            if code == 101 then
                local b = ByteBuffer.New() b:WriteInt(5) b:WriteBytes("\1\2\3") net:SendMessage(b)
            elseif code > 104 then
                Network.body = buffer:ReadBuffer()
            end
        end
        net:SendConnect())");
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        player.Step();
        return Run("return #Network.got").at(0).AsNumber() >= 1;
    }));
    EXPECT_EQ(server.Receive(13), (std::vector<uint8_t>{11, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));

    std::vector<uint8_t> replies;
    // Ids from 201 stay clear of the status codes. Count 11 is id 4, body length 4 and the three
    // bytes of ok!.
    for (uint8_t id = 201; id <= 206; ++id)
        replies.insert(replies.end(), {11, 0, id, 0, 0, 0, 3, 0, 0, 0, 'o', 'k', '!'});
    server.Send(replies);
    // Stepping starts when all six replies are queued, so the cap splits them into four and two.
    ASSERT_TRUE(testsupport::WaitUntil([] { return NetworkManager::PendingEvents() == 6; }));
    player.Step();
    EXPECT_EQ(Run("return #Network.got").at(0).AsNumber(), 5);  // 101, then four replies
    player.Step();
    EXPECT_EQ(Run("return #Network.got").at(0).AsNumber(), 7);
    auto last = Run("return Network.got[7], Network.body");
    EXPECT_EQ(last.at(0).AsNumber(), 206);
    EXPECT_EQ(last.at(1).AsString(), "ok!");
    // This fixture's TearDown does not shut the manager down, so the test does it while the server
    // still exists.
    manager->Shutdown();
}

}  // namespace

/*
 * Drives a NetworkManager and its socket client over loopback TCP and checks the bytes sent, the
 * events handed to the scripts and the log. A frame is a two-byte little-endian count and then
 * that many bytes, starting with a four-byte id; a received id becomes the event code, while 101
 * to 104 report the connection's state. Events wait in a static queue until player.Step() hands
 * over at most oneFpsEventMax of them, so a test either steps until enough came or watches
 * PendingEvents() without stepping. Queue, limits, settings and clock are shared by the process,
 * so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "frame/net/ByteBuffer.h"
#include "frame/net/NetworkManager.h"
#include "frame/settings/AppConst.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/TcpTestServer.h"
#include "support/WaitUntil.h"

namespace {

using Bytes = std::vector<uint8_t>;
using DravikGame::NetworkManager;
using DravikGame::SocketClient;
using testsupport::RefusingPort;
using testsupport::TcpTestServer;
using testsupport::WaitUntil;

struct Seen {
    int code;
    bool hasBuffer;
    Bytes bytes;  // a status buffer's bytes, or a message's body after its id
};

// A network manager against a loopback server; the "Network.OnSocket" calls are recorded, and
// frames are stepped until the expected events came (bounded by a wall-clock guard).
class SocketClientTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    // The static event queue and AppConst outlive a test, so both are reset before the manager
    // exists. Encryption is off by default here; the signing tests switch it on themselves.
    void SetUp() override {
        NetworkManager::ClearEvents();
        AppConst::ResetToDefaults();
        AppConst::AESEncryptBol = 0;
        manager = engine::GameObject::Create("root")->AddComponent<NetworkManager>();
        manager->SetScripts({[this](const std::string& f, const std::vector<std::string>& args) {
                                 // The name is stored first, then each argument in parentheses, so
                                 // that a call of SendMessageError with 1 is recorded as two
                                 // entries and an argument cannot pass for a name.
                                 calls.push_back(f);
                                 for (const auto& a : args) calls.push_back("(" + a + ")");
                             },
                             [this](int code, const std::shared_ptr<ByteBuffer>& buffer) {
                                 Seen s{code, buffer != nullptr, {}};
                                 if (buffer && buffer->IsWriteBuffer()) s.bytes = buffer->ToBytes();
                                 // Reading uses the buffer up. A test that wants to read it itself
                                 // has to install its own callback.
                                 if (buffer && buffer->IsReadBuffer())
                                     while (buffer->Remaining() > 0) s.bytes.push_back(buffer->ReadByte());
                                 seen.push_back(std::move(s));
                             }});
    }
    void TearDown() override {
        // Shutdown comes first, so that no live connection can add events after the queue is
        // cleared below.
        manager->Shutdown();
        NetworkManager::SetEventQueueLimit(0);
        SocketClient::SetSendQueueLimit(0);
        engine::DateTime::ResetNowSource();
        AppConst::ResetToDefaults();
        NetworkManager::ClearEvents();
    }

    // Each poll steps one frame, and a frame can hand over several events, so seen may grow beyond
    // the number asked for. Tests that need an exact count check it themselves.
    bool FramesUntil(std::size_t events) {
        return WaitUntil([&] {
            player.Step();
            return seen.size() >= events;
        });
    }

    // Counts from the events already seen, so it also serves for a second connection in one test.
    // It requires 101 to be the newest event, so the server must not send anything before this
    // returns.
    void Connect(TcpTestServer& to) {
        std::size_t before = seen.size();
        manager->SendConnectIP("127.0.0.1", to.port());
        ASSERT_TRUE(to.Accept());
        ASSERT_TRUE(FramesUntil(before + 1));
        ASSERT_EQ(seen.back().code, 101);
        EXPECT_FALSE(seen.back().hasBuffer);
    }

    // WriteBytes puts a four-byte count before the body: a body of 3 gives 4 + 4 + 3 = 11 bytes,
    // or 13 on the wire with the frame's own count.
    static std::shared_ptr<ByteBuffer> Message(int32_t id, const Bytes& body) {
        auto b = std::make_shared<ByteBuffer>();
        b->WriteInt(id);
        b->WriteBytes(body);
        return b;
    }

    engine::LogCapture log;
    testsupport::SteppedPlayer player;
    NetworkManager* manager = nullptr;
    TcpTestServer server;
    std::vector<Seen> seen;
    std::vector<std::string> calls;
};

TEST_F(SocketClientTest, ConnectIsReportedWith101AndNoBuffer) {
    Connect(server);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "开始连接服务器... 127.0.0.1  port " + std::to_string(server.port())));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=#0099FFFF>当前TCP 链接服务器成功</color>"));
    EXPECT_TRUE(manager->m_SocketClient().IsConnected());
}

TEST_F(SocketClientTest, FramesBecomeMessageEventsWhateverTheReadsHold) {
    Connect(server);
    // Count 6 covers the four id bytes and two body bytes but not itself; the id is 0x2A = 42.
    const Bytes a = {0x06, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x41, 0x42};
    server.Send({a[0]});  // split after the first length byte
    // The high count byte and three of the four id bytes. TCP may still join these writes, and the
    // events must come out the same either way.
    server.Send(Bytes(a.begin() + 1, a.begin() + 5));
    server.Send(Bytes(a.begin() + 5, a.end()));
    Bytes two = a;  // two frames in one write
    two.insert(two.end(), {0x04, 0x00, 0x07, 0x00, 0x00, 0x00});
    server.Send(two);
    ASSERT_TRUE(FramesUntil(4));
    EXPECT_EQ(seen[1].code, 42);
    EXPECT_EQ(seen[1].bytes, (Bytes{0x41, 0x42}));
    EXPECT_EQ(seen[2].code, 42);
    EXPECT_EQ(seen[3].code, 7);
    EXPECT_TRUE(seen[3].bytes.empty());
}

TEST_F(SocketClientTest, BurstsReachTheScriptsFourPerFrameInArrivalOrder) {
    Connect(server);
    Bytes burst;
    for (uint8_t id = 1; id <= 10; ++id) burst.insert(burst.end(), {0x04, 0x00, id, 0x00, 0x00, 0x00});
    server.Send(burst);
    // Waits without stepping, so that all ten events are queued before the first frame is
    // measured.
    ASSERT_TRUE(WaitUntil([] { return NetworkManager::PendingEvents() == 10; }));
    std::vector<std::size_t> perFrame;
    for (int frame = 0; frame < 3; ++frame) {
        std::size_t before = seen.size();
        player.Step();
        perFrame.push_back(seen.size() - before);
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{4, 4, 2}));
    // seen[0] is the 101 from Connect, so id i sits at index i.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)].code, i);
}

TEST_F(SocketClientTest, AFrameShorterThanItsIdEndsTheConnectionWith102) {
    Connect(server);
    // Count 2 cannot hold the four-byte id. The status buffer then carries its own code as a
    // little-endian short: 102 = 0x66, 0x00.
    server.Send({0x02, 0x00, 0x01, 0x02});
    ASSERT_TRUE(FramesUntil(2));
    EXPECT_EQ(seen[1].code, 102);
    EXPECT_EQ(seen[1].bytes, (Bytes{0x66, 0x00}));
    EXPECT_TRUE(server.WaitForPeerClose());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Distype:>Exception"));
    EXPECT_FALSE(manager->m_SocketClient().IsConnected());
}

TEST_F(SocketClientTest, AZeroCountEndsTheConnectionWith102AtOnce) {
    Connect(server);
    // No byte follows the count, so the client has to refuse the frame on the count alone and not
    // wait for more data.
    server.Send({0x00, 0x00});
    ASSERT_TRUE(FramesUntil(2));
    EXPECT_EQ(seen[1].code, 102);
    EXPECT_TRUE(server.WaitForPeerClose());
}

TEST_F(SocketClientTest, StatusBuffersAreReadableFromTheStart) {
    std::vector<std::shared_ptr<ByteBuffer>> statusBuffers;
    // Replaces the fixture's recorder, which would read the buffers to their end; kept unread,
    // they must give their code to the first ReadShort below.
    manager->SetScripts({nullptr, [&](int code, const std::shared_ptr<ByteBuffer>& buffer) {
                             seen.push_back({code, buffer != nullptr, {}});
                             if (code == 102 || code == 103) statusBuffers.push_back(buffer);
                         }});
    Connect(server);
    server.CloseClient();
    ASSERT_TRUE(FramesUntil(2));
    Connect(server);
    // Count 1 is also too short for an id. The events are now 101, 103, 101, 102, of which the
    // second and fourth buffers are kept.
    server.Send({0x01, 0x00, 0x01});
    ASSERT_TRUE(FramesUntil(4));
    ASSERT_EQ(statusBuffers.size(), 2u);
    EXPECT_EQ(statusBuffers[0]->ReadShort(), 103);
    EXPECT_EQ(statusBuffers[1]->ReadShort(), 102);
}

TEST_F(SocketClientTest, ServerCloseIsReportedWith103) {
    Connect(server);
    server.CloseClient();
    ASSERT_TRUE(FramesUntil(2));
    EXPECT_EQ(seen[1].code, 103);
    EXPECT_EQ(seen[1].bytes, (Bytes{0x67, 0x00}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "当前TCP 服务器主动断开链接 Connection was closed by the server:>bytesRead < 1 "
                             "Distype:>Disconnect"));
}

TEST_F(SocketClientTest, RefusedConnectIsReportedWith104AndAnUnknownHostOnlyInTheLog) {
    RefusingPort refusing;
    manager->SendConnectIP("127.0.0.1", refusing.port());
    ASSERT_TRUE(FramesUntil(1));
    EXPECT_EQ(seen[0].code, 104);
    EXPECT_FALSE(seen[0].hasBuffer);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前TCP 链接服务器失败"));

    // Neither call may raise an event: .invalid is a reserved domain that never resolves, and
    // 70000 is above the highest port, 65535. The one event counted below is still the earlier
    // 104.
    manager->SendConnectIP("no-such-host.invalid", 1);
    manager->SendConnectIP("127.0.0.1", 70000);
    player.Step();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(NetworkManager::PendingEvents(), 0u);
}

TEST_F(SocketClientTest, AHostWithAZeroByteIsRefused) {
    manager->SendConnectIP(std::string("127.0.0.1\0.game.example.com", 27), server.port());
    EXPECT_FALSE(server.Accept(std::chrono::milliseconds(200)));
    player.Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the host name holds a zero byte"));
}

TEST_F(SocketClientTest, PlainFramesGoOutUnchangedAfterTheirCount) {
    Connect(server);
    auto message = Message(5, {1, 2, 3});
    manager->SendMessage(*message);
    EXPECT_EQ(server.Receive(13), (Bytes{0x0B, 0x00, 5, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));
    EXPECT_THROW(message->ToBytes(), std::logic_error);  // the sent buffer is closed
}

TEST_F(SocketClientTest, SignedFramesCarryTheTimeAndTheEncryptedDigest) {
    AppConst::AESEncryptBol = 1;
    AppConst::AESEncryptKey = "0123456789012345";
    AppConst::AESEncryptIV = "0123456789012345";
    // The time is sent in the frame and also goes into the digest, so the clock is fixed;
    // otherwise the expected bytes would differ on each run.
    engine::DateTime::SetNowSource(
        [] {
            return engine::DateTime::UnixEpochTicks + 1700000000000LL * engine::DateTime::TicksPerMillisecond;
        },
        0);
    Connect(server);
    manager->SendMessage(*Message(5, {1, 2, 3}));
    // The digest is the MD5 of "123" + "1700000000000", encrypted; made with
    //   printf '%s' 1231700000000000 | openssl dgst -md5        -> D789524072BA53C05AF167FCFE56E675
    //   printf '%s' D789524072BA53C05AF167FCFE56E675 |
    //     openssl enc -aes-128-cbc -nopad -K 30313233343536373839303132333435 -iv <same> | xxd -i
    const Bytes expected = {
        0x3B, 0x00,                                      // 59 = 24 + 3 + 32
        0x05, 0x00, 0x00, 0x00,                          // id
        0x03, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03,        // body length and body
        0x00, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00,  // 1700000000000
        0x20, 0x00, 0x00, 0x00,                          // encrypted length
        0x8e, 0x50, 0x1e, 0x89, 0x88, 0xb7, 0xee, 0x48, 0x58, 0x5d, 0xae, 0x03, 0xa1,
        0xb6, 0x49, 0x46, 0xb8, 0x83, 0xda, 0x93, 0x7d, 0xa5, 0x1b, 0x60, 0x2b, 0xd8,
        0xa9, 0x3d, 0xdf, 0xe3, 0x37, 0xba, 0x20, 0x00, 0x00, 0x00,  // length of the digest text, which is
                                                                     // not sent
    };
    // The 24 fixed bytes are id 4, body length 4, time 8, encrypted length 4 and digest text
    // length 4. The digest's 32 hex characters fill exactly two 16-byte AES blocks, so without
    // padding the encrypted form is 32 bytes too.
    EXPECT_EQ(server.Receive(expected.size()), expected);
    for (const auto& line : log.Entries()) EXPECT_EQ(line.text.find("0123456789012345"), std::string::npos);
}

TEST_F(SocketClientTest, MessagesThatCannotBeFramedAreRefusedAndNothingIsSent) {
    Connect(server);
    auto tooLong = std::make_shared<ByteBuffer>();
    tooLong->WriteInt(1);
    // Five bytes more than the two-byte count can express (65535).
    tooLong->WriteBytes(Bytes(65532, 0xEE));  // 4 + 4 + 65532 = 65540 bytes
    EXPECT_THROW(manager->SendMessage(*tooLong), std::length_error);
    EXPECT_NO_THROW(tooLong->ToBytes());  // not closed

    AppConst::AESEncryptBol = 1;
    AppConst::AESEncryptKey = "0123456789012345";
    AppConst::AESEncryptIV = "0123456789012345";
    // Has an id but no body length, so signing finds no body to read.
    auto noBody = std::make_shared<ByteBuffer>();
    noBody->WriteInt(1);
    EXPECT_THROW(manager->SendMessage(*noBody), std::out_of_range);
    // AES-CBC needs an IV of one block, 16 bytes; this one has five.
    AppConst::AESEncryptIV = "short";
    EXPECT_THROW(manager->SendMessage(*Message(1, {1})), std::invalid_argument);
    // Signing on without a key: an error that says which setting is missing, nothing sent.
    AppConst::AESEncryptKey.clear();
    AppConst::AESEncryptIV.clear();
    try {
        manager->SendMessage(*Message(1, {1}));
        ADD_FAILURE() << "a message was signed without a key";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("--settings"), std::string::npos) << e.what();
    }

    // The stream is still in step: the next message is the first thing the server sees.
    AppConst::AESEncryptBol = 0;
    manager->SendMessage(*Message(9, {}));
    // Count 8 is the id and a body length of 0. Bytes leaked by a refused send would arrive before
    // these and break the comparison.
    EXPECT_EQ(server.Receive(10), (Bytes{0x08, 0x00, 9, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SocketClientTest, SendingWithoutAConnectionTellsTheScripts) {
    auto message = Message(5, {1});
    // Connect was not called. The failure reaches the scripts through the first callback, and
    // SendMessage returns without throwing.
    manager->SendMessage(*message);
    EXPECT_EQ(calls, (std::vector<std::string>{"SendMessageError", "(1)"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前TCP client.connected----->>===="));
}

TEST_F(SocketClientTest, AReconnectClosesTheOldConnectionFirst) {
    Connect(server);
    TcpTestServer second;
    // There is no Shutdown in between: the manager itself has to drop the first connection.
    Connect(second);
    EXPECT_TRUE(server.WaitForPeerClose());
    second.Send({0x04, 0x00, 0x09, 0x00, 0x00, 0x00});
    ASSERT_TRUE(FramesUntil(3));
    EXPECT_EQ(seen[2].code, 9);
    player.Step();
    EXPECT_EQ(seen.size(), 3u);  // no 103 from the old connection
}

TEST_F(SocketClientTest, ShutdownDiscardsTheClientAndItsLaterEvents) {
    Connect(server);
    manager->Shutdown();
    EXPECT_TRUE(server.WaitForPeerClose());
    // A client that was still live would report this close with 103; after Shutdown seen must keep
    // just its 101.
    server.CloseClient();
    player.Step();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(manager->m_SocketClient().Name(), "当前TCP");
    Connect(server);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SocketClientTest, ShutdownAndReconnectDropWhatTheOldConnectionLeftQueued) {
    Bytes burst;
    for (uint8_t id = 1; id <= 10; ++id) burst.insert(burst.end(), {0x04, 0x00, id, 0x00, 0x00, 0x00});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "shutdown" : "reconnect");
        Connect(server);
        // Set after Connect, which needs frames to deliver its 101. From here on events pile up
        // until the cap is put back to 4.
        manager->oneFpsEventMax = 0;
        NetworkManager::AddEvent(500, nullptr);  // raised by hand: stays
        server.Send(burst);
        ASSERT_TRUE(WaitUntil([] { return NetworkManager::PendingEvents() == 11; }));
        const std::size_t before = seen.size();
        if (round == 0) {
            manager->Shutdown();
        } else {
            manager->SendConnectIP("127.0.0.1", server.port());
            ASSERT_TRUE(server.Accept());
        }
        manager->oneFpsEventMax = 4;
        // Shutdown leaves just the 500. A reconnect leaves the 500 and adds the new connection's
        // 101, so two events are due.
        ASSERT_TRUE(FramesUntil(before + (round == 0 ? 1 : 2)));
        player.Step();
        ASSERT_EQ(seen.size(), before + (round == 0 ? 1 : 2));
        EXPECT_EQ(seen[before].code, 500);
        if (round == 1) {
            EXPECT_EQ(seen[before + 1].code, 101);
            manager->Shutdown();
        }
    }
}

TEST_F(SocketClientTest, AFullEventQueueHoldsTheServerBackAndLosesNothing) {
    NetworkManager::SetEventQueueLimit(40);
    Connect(server);
    manager->oneFpsEventMax = 0;
    constexpr int kMessages = 3000;
    Bytes flood;
    // Each frame takes 6 bytes, 18000 in all, so two reads of 8192 cannot take in everything. The
    // id is written low byte first: 300 = 0x012C becomes 0x2C, 0x01.
    for (int i = 0; i < kMessages; ++i) {
        const auto id = static_cast<uint16_t>(i);
        flood.insert(flood.end(),
                     {0x04, 0x00, static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8), 0, 0});
    }
    server.Send(flood);
    server.CloseClient();
    ASSERT_TRUE(WaitUntil([&] { return manager->m_SocketClient().ReadingHeld(); }));
    // One read adds at most what 8192 bytes of the smallest frames hold beyond the limit.
    const std::size_t bound = 40 + SocketClient::MAX_READ / 6;
    EXPECT_LE(NetworkManager::PendingEvents(), bound);
    // Draining lets reading go on. The queue length is sampled after each frame, so the bound is
    // checked during the refill as well.
    manager->oneFpsEventMax = 25;
    std::size_t most = 0;
    ASSERT_TRUE(WaitUntil([&] {
        player.Step();
        most = std::max(most, NetworkManager::PendingEvents());
        return seen.size() >= kMessages + 2;
    }));
    EXPECT_LE(most, bound);
    // Index 0 is the 101. An id equal to its position shows that no message was lost, doubled or
    // moved.
    for (int i = 0; i < kMessages; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i) + 1].code, i);
    // The end of the stream comes after every message read before it.
    EXPECT_EQ(seen.back().code, 103);
}

TEST_F(SocketClientTest, APeerThatNeverReadsMakesSendsFailOnceTheQueueIsFull) {
    // A message takes 60010 bytes on the wire, so 256 KiB has room for about four. The 4000 rounds
    // below, some 240 MB, end the loop if no send is ever refused.
    SocketClient::SetSendQueueLimit(256 * 1024);
    Connect(server);
    bool refused = false;
    // The peer's and our system buffers take a few megabytes at most; then our queue fills.
    for (int i = 0; i < 4000 && !refused; ++i) {
        auto writer = Message(1, Bytes(60000, 0x11));
        try {
            manager->SendMessage(*writer);
        } catch (const std::runtime_error& e) {
            refused = true;
            EXPECT_NE(std::string(e.what()).find("the send queue is full"), std::string::npos);
            EXPECT_NO_THROW(writer->ToBytes());  // the script keeps its buffer
        }
    }
    EXPECT_TRUE(refused);
}

TEST_F(SocketClientTest, WritesFromManySendsNeverInterleave) {
    Connect(server);
    constexpr int kMessages = 200;
    for (int i = 0; i < kMessages; ++i)
        manager->SendMessage(*Message(i, Bytes(1000, static_cast<uint8_t>(i))));
    // Per message: frame count 2, id 4, body length 4 and body 1000, together 1010 bytes.
    Bytes got = server.Receive(static_cast<std::size_t>(kMessages) * 1010);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kMessages) * 1010);
    for (int i = 0; i < kMessages; ++i) {
        const uint8_t* f = got.data() + i * 1010;
        // 1008 is the frame without its own count. The low id byte and the last body byte both
        // equal i, so a frame that begins or ends in another message is noticed.
        ASSERT_EQ(f[0] | f[1] << 8, 1008);
        ASSERT_EQ(f[2], static_cast<uint8_t>(i));
        ASSERT_EQ(f[1009], static_cast<uint8_t>(i));
    }
}

TEST_F(SocketClientTest, NoMessageReachesTheScriptsBeforeConnected) {
    // The server writes the moment it accepts, racing the client's connect completion.
    for (int round = 0; round < 20; ++round) {
        seen.clear();
        // Connect cannot be used here: it wants 101 to be the newest event, but the 9 may come in
        // the same frame.
        manager->SendConnectIP("127.0.0.1", server.port());
        ASSERT_TRUE(server.Accept());
        server.Send({0x04, 0x00, 0x09, 0x00, 0x00, 0x00});
        ASSERT_TRUE(FramesUntil(2));
        ASSERT_EQ(seen[0].code, 101) << "round " << round;
        ASSERT_EQ(seen[1].code, 9);
    }
}

}  // namespace

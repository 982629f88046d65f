/*
 * Runs Dns lookups and a real TcpClient against loopback sockets. Operations are started on the
 * test thread and report through completions, which push their result into a BlockingQueue; the
 * test pops it, so an asynchronous result becomes an ordinary assertion. Tests that need a live
 * connection begin with ConnectBoth and then exchange bytes with a TcpTestServer, while the
 * refusal tests take a port from RefusingPort. The order of starting a read, sending and closing
 * is deliberate in each test, because it decides which operation is still outstanding.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/net/Dns.h"
#include "engine/net/SocketException.h"
#include "engine/net/TcpClient.h"
#include "support/BlockingQueue.h"
#include "support/QuietLog.h"
#include "support/TcpTestServer.h"

namespace {

using engine::AddressFamily;
using engine::Dns;
using engine::IPAddress;
using engine::TcpClient;
using testsupport::BlockingQueue;
using testsupport::RefusingPort;
using testsupport::TcpTestServer;

std::vector<IPAddress> Loopback() {
    return {IPAddress::Parse("127.0.0.1")};
}

// Connects a client to the server and accepts it; fails the test when either side does not come.
void ConnectBoth(TcpClient& client, TcpTestServer& server) {
    BlockingQueue<std::error_code> done;
    client.BeginConnect(Loopback(), server.port(), [&](std::error_code ec) { done.Push(ec); });
    // BeginConnect has only started the connect, so the same thread can accept here and wait for
    // the result afterwards. The ASSERT macros return without a value, which is why this helper is
    // void.
    ASSERT_TRUE(server.Accept());
    auto ec = done.Pop();
    // An empty optional means no completion was delivered; this has to be ruled out before the
    // error code is read.
    ASSERT_TRUE(ec.has_value());
    ASSERT_FALSE(*ec) << ec->message();
    ASSERT_TRUE(client.Connected());
}

TEST(Dns, ResolvesNumericAndLocalNamesAndReportsUnknownHostsAsEmpty) {
    // A numeric address comes back as exactly one entry of its own family, and its text form
    // survives the trip.
    auto v4 = Dns::GetHostAddresses("127.0.0.1");
    ASSERT_EQ(v4.size(), 1u);
    EXPECT_EQ(v4[0].addressFamily(), AddressFamily::InterNetwork);
    EXPECT_EQ(v4[0].ToString(), "127.0.0.1");

    auto v6 = Dns::GetHostAddresses("::1");
    ASSERT_EQ(v6.size(), 1u);
    EXPECT_EQ(v6[0].addressFamily(), AddressFamily::InterNetworkV6);
    EXPECT_EQ(v6[0].ToString(), "::1");

    // Only the presence of an address is checked, since a machine may map this name to IPv4, IPv6
    // or both.
    EXPECT_FALSE(Dns::GetHostAddresses("localhost").empty());
    EXPECT_TRUE(Dns::GetHostAddresses("").empty());
    // The reserved top-level domain ".invalid" never resolves.
    std::vector<IPAddress> none;
    try {
        none = Dns::GetHostAddresses("no-such-host.invalid");
    } catch (const engine::SocketException&) {
        // a resolver without network reports a failure instead: also "no address"
    }
    // If the lookup threw, the assignment never ran and the vector is still empty, so both ways of
    // reporting an unknown host pass.
    EXPECT_TRUE(none.empty());
}

TEST(TcpClient, OptionsAreKeptOnTheSocket) {
    TcpClient client(AddressFamily::InterNetwork);
    // The options are set before any connect, so they must be accepted and read back on a client
    // that has no peer yet.
    client.SetSendTimeout(1000);
    client.SetReceiveTimeout(1000);
    client.SetNoDelay(true);
    EXPECT_EQ(client.sendTimeout(), 1000);
    EXPECT_EQ(client.receiveTimeout(), 1000);
    EXPECT_TRUE(client.noDelay());
    EXPECT_FALSE(client.Connected());
    // Writing without a connection fails at the call itself, not through the completion, which is
    // null here and could not report it.
    EXPECT_THROW(client.BeginWrite({1}, nullptr), engine::SocketException);
}

TEST(TcpClient, ConnectsReadsAndWritesOnItsWorkerThread) {
    TcpTestServer server;
    TcpClient client(AddressFamily::InterNetwork);
    client.SetNoDelay(true);
    ConnectBoth(client, server);

    BlockingQueue<std::thread::id> written;
    client.BeginWrite({1, 2, 3}, [&](std::error_code ec) {
        EXPECT_FALSE(ec);
        written.Push(std::this_thread::get_id());
    });
    // Receiving first proves that the bytes left; the completion is then awaited separately for
    // its thread.
    EXPECT_EQ(server.Receive(3), (std::vector<uint8_t>{1, 2, 3}));
    auto writer = written.Pop();
    ASSERT_TRUE(writer.has_value());
    // The id was taken inside the completion, so a difference shows that it did not run on the
    // thread that called BeginWrite.
    EXPECT_NE(*writer, std::this_thread::get_id());

    uint8_t buffer[16] = {};
    BlockingQueue<std::size_t> reads;
    client.BeginRead(buffer, sizeof buffer, [&](std::error_code ec, std::size_t n) {
        EXPECT_FALSE(ec);
        reads.Push(n);
    });
    // The server has sent nothing yet, so the first read is still outstanding and a second one is
    // refused by a throw. Sending before this line could let the first read finish and make the
    // second one legal.
    EXPECT_THROW(client.BeginRead(buffer, sizeof buffer, nullptr), engine::SocketException);
    server.Send({9, 8, 7, 6});
    auto n = reads.Pop();
    ASSERT_TRUE(n.has_value());
    // The read completes with the 4 bytes that came and does not wait to fill the 16-byte buffer.
    ASSERT_EQ(*n, 4u);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(buffer[3], 6);

    // The server's close reads as 0 bytes.
    client.BeginRead(buffer, sizeof buffer, [&](std::error_code, std::size_t count) { reads.Push(count); });
    server.CloseClient();
    n = reads.Pop();
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(*n, 0u);
}

TEST(TcpClient, Ipv6ClientConnectsThroughTheV6Stack) {
    // Test servers listen on 127.0.0.1 only; a refused connect to ::1 still runs the v6 path.
    RefusingPort refusing;
    TcpClient client(AddressFamily::InterNetworkV6);
    BlockingQueue<std::error_code> done;
    client.BeginConnect({IPAddress::Parse("::1")}, refusing.port(),
                        [&](std::error_code ec) { done.Push(ec); });
    auto ec = done.Pop();
    ASSERT_TRUE(ec.has_value());
    // Any error passes, because a host without IPv6 reports a different code than a refused port
    // does.
    EXPECT_TRUE(*ec);
    EXPECT_FALSE(client.Connected());
}

TEST(TcpClient, RefusedConnectReportsTheErrorAndTriesFurtherAddresses) {
    RefusingPort refusing;
    {
        TcpClient client(AddressFamily::InterNetwork);
        BlockingQueue<std::error_code> done;
        client.BeginConnect(Loopback(), refusing.port(), [&](std::error_code ec) { done.Push(ec); });
        auto ec = done.Pop();
        ASSERT_TRUE(ec.has_value());
        // Comparing with std::errc goes through the portable error condition, so the platform's
        // own code number does not matter.
        EXPECT_EQ(*ec, std::errc::connection_refused);
    }
    // Addresses of the other family are skipped and each refusal moves on to the next address;
    // the connect completes once, with the last error.
    TcpClient client(AddressFamily::InterNetwork);
    BlockingQueue<std::error_code> done;
    client.BeginConnect(
        {IPAddress::Parse("::1"), IPAddress::Parse("127.0.0.1"), IPAddress::Parse("127.0.0.1")},
        refusing.port(), [&](std::error_code ec) { done.Push(ec); });
    auto ec = done.Pop();
    ASSERT_TRUE(ec.has_value());
    EXPECT_EQ(*ec, std::errc::connection_refused);
    client.Close();
    EXPECT_EQ(done.Size(), 0u);
}

TEST(TcpClient, QueuedWritesArriveWholeAndInOrder) {
    TcpTestServer server;
    TcpClient client(AddressFamily::InterNetwork);
    ConnectBoth(client, server);

    // Large writes from two threads: each must arrive as one unbroken run of its own byte.
    constexpr std::size_t kSize = 1 << 20;
    // Eight writes of 1 MiB make 8 MiB in all, four from each thread.
    constexpr int kWrites = 8;
    BlockingQueue<int> done;
    // This thread writes the values 100 to 103 and the test thread 0 to 3, so no two writes share
    // a byte value and any mixing is visible.
    std::thread other([&] {
        for (int i = 0; i < kWrites / 2; ++i)
            client.BeginWrite(std::vector<uint8_t>(kSize, static_cast<uint8_t>(100 + i)),
                              [&](std::error_code) { done.Push(1); });
    });
    for (int i = 0; i < kWrites / 2; ++i)
        client.BeginWrite(std::vector<uint8_t>(kSize, static_cast<uint8_t>(i)),
                          [&](std::error_code) { done.Push(1); });
    // Nothing is read from the server until both threads have issued all their writes. BeginWrite
    // therefore has to queue and return; if it waited for the peer to read, the test would get
    // stuck before Receive.
    other.join();
    auto got = server.Receive(kSize * kWrites, std::chrono::milliseconds(20000));
    ASSERT_EQ(got.size(), kSize * kWrites);
    // The two threads may be queued in any relative order, so each 1 MiB block is compared with
    // its own first byte and not with a fixed value.
    for (std::size_t start = 0; start < got.size(); start += kSize)
        for (std::size_t i = start; i < start + kSize; ++i)
            ASSERT_EQ(got[i], got[start]) << "writes interleaved at byte " << i;
    // Every write completes once. Waiting for all eight also keeps the queue alive while
    // completions still refer to it.
    for (int i = 0; i < kWrites; ++i) ASSERT_TRUE(done.Pop().has_value());
}

TEST(TcpClient, CloseEndsTheOutstandingReadWithoutItsCompletion) {
    TcpTestServer server;
    TcpClient client(AddressFamily::InterNetwork);
    ConnectBoth(client, server);
    uint8_t buffer[8];
    BlockingQueue<int> reads;
    // The server never sends in this test, so the read is certain to be outstanding when Close is
    // called.
    client.BeginRead(buffer, sizeof buffer, [&](std::error_code, std::size_t) { reads.Push(1); });
    client.Close();
    EXPECT_FALSE(client.Connected());
    // The peer seeing the end of the connection shows that Close released the socket even with a
    // read pending.
    EXPECT_TRUE(server.WaitForPeerClose());
    EXPECT_EQ(reads.Size(), 0u);
    client.Close();  // twice is harmless
}

TEST(TcpClient, CloseFromInsideACompletionEndsTheWorker) {
    TcpTestServer server;
    // Held by pointer so that the test can choose the moment of destruction, after the client has
    // closed itself.
    auto client = std::make_unique<TcpClient>(AddressFamily::InterNetwork);
    ConnectBoth(*client, server);
    uint8_t buffer[8];
    BlockingQueue<int> closed;
    client->BeginRead(buffer, sizeof buffer, [&](std::error_code, std::size_t) {
        // Close runs here on the thread that delivers completions, so it must not wait for that
        // thread to end: it would be waiting for itself.
        client->Close();
        closed.Push(1);
    });
    server.Send({1});
    ASSERT_TRUE(closed.Pop().has_value());
    EXPECT_TRUE(server.WaitForPeerClose());
    // Destroying a client that was closed from its own completion must neither hang nor end the
    // process.
    client.reset();
}

}  // namespace

namespace {

// A completion that throws, or a missing completion, must not end the worker
// thread (an exception leaving it ends the process): the throw is logged and
// the connection goes on serving further operations.
TEST(TcpClient, ThrowingOrMissingCompletionsAreContainedOnTheWorker) {
    testsupport::QuietLog quiet;
    // Created ahead of the client so that it is already capturing when the completions throw.
    engine::LogCapture log;
    TcpTestServer server;
    {
        // The inner scope destroys the client before the log is examined.
        TcpClient client(AddressFamily::InterNetwork);
        ConnectBoth(client, server);

        client.BeginWrite({1}, [](std::error_code) { throw std::runtime_error("write handler failed"); });
        EXPECT_EQ(server.Receive(1), (std::vector<uint8_t>{1}));

        uint8_t buffer[4] = {};
        BlockingQueue<std::size_t> reads;
        client.BeginRead(buffer, sizeof buffer, [&](std::error_code, std::size_t n) {
            // The push comes before the throw, as nothing after the throw runs and the test thread
            // would wait in vain.
            reads.Push(n);
            throw std::runtime_error("read handler failed");
        });
        server.Send({7, 7});
        auto n = reads.Pop();
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(*n, 2u);

        // Still serving after both throws.
        BlockingQueue<std::error_code> written;
        client.BeginWrite({2, 3}, [&](std::error_code ec) { written.Push(ec); });
        EXPECT_EQ(server.Receive(2), (std::vector<uint8_t>{2, 3}));
        auto ec = written.Pop();
        ASSERT_TRUE(ec.has_value());
        EXPECT_FALSE(*ec);
        // This read has no completion to call. Close follows the send directly, so the read may
        // finish or be ended by Close, and either way must do no harm.
        client.BeginRead(buffer, sizeof buffer, nullptr);
        server.Send({5});
        client.Close();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "write handler failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "read handler failed"));
}

}  // namespace

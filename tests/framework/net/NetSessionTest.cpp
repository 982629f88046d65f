/*
 * Checks that NetSession passes its calls to the socket it was given and hands its callbacks to
 * that socket. FakeSocket records calls in order, and the test then fires the callbacks by hand to
 * follow the way back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/RecordingLogSink.h"
#include "framework/net/NetSession.h"

namespace {

using namespace Ostrel::Framework;

struct FakeSocket : AbsTcpSocket {
    std::vector<std::string> calls;
    // Stays false throughout the test, and Reconnect still closes the socket before connecting
    // again.
    bool connected = false;
    bool Connected() const override { return connected; }
    void Connect() override { calls.emplace_back("connect"); }
    void Send(std::shared_ptr<ByteBuffer> b) override {
        // Records the size only, so "send 4" stands for the one int written to the buffer.
        calls.push_back("send " + std::to_string(b->ToBytes().size()));
    }
    void Send(const std::vector<std::uint8_t>& bytes) override {
        calls.push_back("bytes " + std::to_string(bytes.size()));
    }
    void Close() override { calls.emplace_back("close"); }
};

TEST(NetSession, ForwardsToItsSocketAndLogsASendWithoutABuffer) {
    testsupport::RecordingLogSink log;
    auto socket = std::make_shared<FakeSocket>();
    std::vector<E_NetStatus> statuses;
    int responses = 0;
    NetSession session(
        socket, [&](E_NetStatus s) { statuses.push_back(s); }, [&](ByteBuffer&) { ++responses; });
    session.Connect();
    session.Reconnect();
    auto buffer = std::make_shared<ByteBuffer>();
    buffer->WriteInt(1);
    session.Send(buffer);
    // A null buffer does not reach the socket; it leaves one logged exception instead, and the
    // session goes on working.
    session.Send(nullptr);
    session.Dispse();
    EXPECT_EQ(socket->calls, (std::vector<std::string>{"connect", "close", "connect", "send 4", "close"}));
    EXPECT_EQ(log.exceptions(), std::vector<std::string>{"True"});

    // This comes after Dispse, which closed the socket but left the callbacks attached.
    socket->callback_status(E_NetStatus::disconnect);  // the session's callbacks are the socket's
    ByteBuffer message(std::vector<std::uint8_t>{1});
    socket->callback_response(message);
    EXPECT_EQ(statuses, std::vector<E_NetStatus>{E_NetStatus::disconnect});
    EXPECT_EQ(responses, 1);
    // Pins the numeric values, so reordering the enum would be noticed.
    EXPECT_EQ(static_cast<int>(E_NetStatus::connect_success), 1);
    EXPECT_EQ(static_cast<int>(E_NetStatus::connect_fail), 2);

    EXPECT_THROW(NetSession(nullptr, nullptr, nullptr), std::invalid_argument);
}

}  // namespace

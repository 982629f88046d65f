// What servers that send too much or too little cannot make the web client do:
// hold more bytes over all transfers than its cap, or keep a fetch from a
// stalled server for the whole transfer time-out.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"
#include "support/TcpTestServer.h"
#include "support/WebPump.h"

namespace {

using engine::WebRequest;
using Result = engine::WebTransfer::Result;
using testsupport::HttpReply;
using namespace std::chrono_literals;

class WebBoundsTest : public ::testing::Test {
protected:
    void TearDown() override { settings = saved; }
    engine::WebSettings& settings = engine::WebClient::Instance().settings();
    const engine::WebSettings saved = engine::WebClient::Instance().settings();
};

TEST_F(WebBoundsTest, TransfersTogetherHoldNoMoreThanTheCapAndGiveTheirShareBackWhenTheyEnd) {
    testsupport::LoopbackHttpServer server;
    const std::string body(60000, 'x');
    server.Route("/a", HttpReply::Slow(body, 6, 20ms));
    server.Route("/b", HttpReply::Slow(body, 6, 20ms));
    settings.maxHeldBytes = 100000;  // one body fits, two at once do not

    auto a = WebRequest::Get(server.Url("/a"));
    auto b = WebRequest::Get(server.Url("/b"));
    a->SendWebRequest();
    b->SendWebRequest();
    ASSERT_TRUE(testsupport::PumpWebUntil([&] { return a->isDone() && b->isDone(); }));
    const int failed = (a->result() != Result::Success) + (b->result() != Result::Success);
    EXPECT_EQ(failed, 1);
    const auto& loser = a->result() == Result::Success ? b : a;
    EXPECT_EQ(loser->result(), Result::ConnectionError);
    EXPECT_EQ(loser->error(), "Received bodies of all transfers are larger than the limit of 100000 bytes");
    const auto& winner = a->result() == Result::Success ? a : b;
    EXPECT_EQ(winner->downloadHandler()->data().size(), body.size());
    EXPECT_EQ(engine::WebClient::Instance().heldBytes(), 0u);

    // Alone, the same body goes through: the ended transfers hold nothing any more.
    auto again = WebRequest::Get(server.Url("/a"));
    again->SendWebRequest();
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*again));
    EXPECT_EQ(again->result(), Result::Success);
}

TEST_F(WebBoundsTest, AServerThatStallsIsCutOffByTheLowSpeedRuleLongBeforeTheTimeOut) {
    testsupport::TcpTestServer silent;  // takes the connection, says nothing
    settings.timeout = 300s;
    settings.lowSpeedTime = 1s;
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(silent.port()) + "/stalled");
    request->SendWebRequest();
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*request, 8000ms));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

}  // namespace

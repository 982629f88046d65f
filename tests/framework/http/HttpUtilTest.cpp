/*
 * Sends real requests to a loopback server and checks that HttpUtil handles them strictly one
 * after another. M_addTask starts a request at once when nothing is running and otherwise puts it
 * in task_queue; when a request ends, its success or failure handler is called before the next one
 * starts. Answers arrive in real time, so the tests step frames until the expected outcome is
 * there. The queue, the runner and the log are shared state that the fixture sets up again for
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/http/HttpUtil.h"
#include "support/FrameworkTestAccess.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"
#include "support/TcpTestServer.h"

namespace {

using namespace Ostrel::Framework;
using testsupport::HttpReply;
using namespace std::chrono_literals;

// Has no behaviour of its own; HttpUtil only needs a component to run its requests on.
struct Runner : engine::Behaviour {};

class HttpUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpQueueTestAccess::Reset();
        LogTestAccess::Reset();
        Log::M_config(log);
        HttpUtil::M_config(engine::GameObject::Create("root")->AddComponent<Runner>());
    }
    void TearDown() override {
        HttpQueueTestAccess::Reset();
        LogTestAccess::Reset();
    }
    // Both handlers write the path and the kind of result to one list, so a single comparison
    // checks the order and which handler was called. The list is held by pointer and must outlive
    // the request.
    std::shared_ptr<URLRequest> Request(const std::string& path, std::vector<std::string>* outcome) {
        auto r = std::make_shared<URLRequest>();
        r->url = server.Url(path);
        r->OnloadSuccess = [outcome, path](const std::string& text) {
            outcome->push_back(path + " ok " + text);
        };
        r->OnloadFail = [outcome, path](const std::string& error) {
            outcome->push_back(path + " fail " + error);
        };
        return r;
    }
    // Idle takes both: no request running and none waiting.
    bool Idle() const { return !HttpUtil::www_util().cur_task && HttpUtil::www_util().task_queue.empty(); }

    // Members are destroyed in reverse order, so the player goes before the server that its
    // requests talk to.
    testsupport::LoopbackHttpServer server;
    testsupport::SteppedPlayer player;
    std::shared_ptr<testsupport::RecordingLog> log = std::make_shared<testsupport::RecordingLog>();
};

TEST_F(HttpUtilTest, RequestsQueuedInOneFrameRunOneAfterAnotherInOrder) {
    for (const char* path : {"/a", "/b", "/c"}) {
        HttpReply reply = HttpReply::Text(std::string("answer") + path);
        // The delay leaves time for a request sent too early to show up at the server.
        reply.delay = 20ms;
        server.Route(path, reply);
    }
    std::vector<std::string> outcome;
    std::vector<std::size_t> requestsSeenByHandler;
    auto a = Request("/a", &outcome);
    a->M_addParam("uid", "42");
    a->M_addParam("name", "x y");
    // Copied before OnloadSuccess is replaced; calling the member from inside the new handler
    // would make it call itself.
    const auto okA = a->OnloadSuccess;
    a->OnloadSuccess = [&, okA](const std::string& text) {
        // Counts what the server has received while the handler of "/a" is still running.
        requestsSeenByHandler.push_back(server.Requests().size());
        okA(text);
    };
    HttpUtil::M_addTask(a);
    HttpUtil::M_addTask(Request("/b", &outcome));
    HttpUtil::M_addTask(Request("/c", &outcome));
    EXPECT_EQ(HttpUtil::www_util().task_queue.size(), 2u);  // the first started at once
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return outcome.size() == 3; }));

    EXPECT_EQ(outcome, (std::vector<std::string>{"/a ok answer/a", "/b ok answer/b", "/c ok answer/c"}));
    EXPECT_EQ(requestsSeenByHandler,
              std::vector<std::size_t>{1});  // "/b" was not asked before "/a"'s handler
    const auto asked = server.Requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].path, "/a");
    EXPECT_EQ(asked[0].method, "POST");
    // Fields are sent in the order they were added, form-encoded, so the space in "x y" becomes a
    // plus.
    EXPECT_EQ(asked[0].body, "uid=42&name=x+y");
    EXPECT_EQ(asked[1].path, "/b");
    EXPECT_EQ(asked[2].path, "/c");
    EXPECT_NE(std::find(log->lines.begin(), log->lines.end(), "info:www response:answer/a"),
              log->lines.end());
    // To send the same request object again, its fields must be added again.
    EXPECT_TRUE(a->param_dict.empty());  // a finished request drops its fields
    EXPECT_TRUE(Idle());
}

TEST_F(HttpUtilTest, ARequestWithoutFieldsIsStillAPost) {
    server.Route("/ping", HttpReply::Text("pong"));
    std::string answer;
    // The failure handler may be null, at least for a request that succeeds.
    HttpUtil::M_load(
        server.Url("/ping"), [&](const std::string& text) { answer = text; }, nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "pong");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].body, "");
}

TEST_F(HttpUtilTest, FailuresReachOnlyTheFailureHandlerAndTheQueueGoesOn) {
    server.Route("/missing", HttpReply::Text("", 404));
    server.Route("/ok", HttpReply::Text("fine"));
    testsupport::RefusingPort refusing;  // held, so no other server can take the port meanwhile
    const int refusedPort = refusing.port();
    std::vector<std::string> outcome;
    HttpUtil::M_addTask(Request("/missing", &outcome));
    auto refused = Request("/refused", &outcome);
    // Only the address changes; the handlers keep the path they captured, so the outcome still
    // reads "/refused".
    refused->url = "http://127.0.0.1:" + std::to_string(refusedPort) + "/refused";
    HttpUtil::M_addTask(refused);
    HttpUtil::M_addTask(Request("/ok", &outcome));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return outcome.size() == 3; }));
    // An error status and a refused connection both take the failure route, once each, and the
    // request after them still runs.
    EXPECT_EQ(outcome,
              (std::vector<std::string>{"/missing fail 404 Not Found",
                                        "/refused fail Cannot connect to destination host", "/ok ok fine"}));
    // Only the successful answer is logged.
    EXPECT_EQ(std::count_if(log->lines.begin(), log->lines.end(),
                            [](const std::string& l) { return l.rfind("info:www response:", 0) == 0; }),
              1);
}

TEST_F(HttpUtilTest, AHandlerThatThrowsEndsItsStepButNotTheQueue) {
    server.Route("/first", HttpReply::Text("1"));
    server.Route("/second", HttpReply::Text("2"));
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    std::vector<std::string> outcome;
    auto first = Request("/first", &outcome);
    // The error is caught and logged, so it does not leave the player's step and cannot stop the
    // queue.
    first->OnloadSuccess = [](const std::string&) { throw std::runtime_error("handler broke"); };
    HttpUtil::M_addTask(first);
    HttpUtil::M_addTask(Request("/second", &outcome));
    // The first request records nothing, so the single outcome awaited here is that of the second.
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return outcome.size() == 1; }));
    EXPECT_EQ(outcome, std::vector<std::string>{"/second ok 2"});
    EXPECT_TRUE(capture.Contains("handler broke"));
}

TEST_F(HttpUtilTest, ANullRequestIsRefusedAndWithoutARunnerRequestsWaitInOrder) {
    EXPECT_THROW(HttpUtil::M_addTask(nullptr), std::invalid_argument);
    // The null request is refused before it touches the queue.
    EXPECT_TRUE(Idle());

    server.Route("/early", HttpReply::Text("e"));
    server.Route("/late", HttpReply::Text("l"));
    std::vector<std::string> outcome;
    const auto runner = HttpUtil::game_brusk;
    HttpUtil::game_brusk = nullptr;
    // The call throws, yet the request stays queued, as the next line shows. A caller that adds it
    // again after the error would have it sent twice.
    EXPECT_THROW(HttpUtil::M_addTask(Request("/early", &outcome)), std::logic_error);
    EXPECT_EQ(HttpUtil::www_util().task_queue.size(), 1u);
    EXPECT_FALSE(HttpUtil::www_util().cur_task);

    HttpUtil::M_config(runner);
    // "/early" has been waiting since the failed call and is still sent ahead of this one.
    HttpUtil::M_addTask(Request("/late", &outcome));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return outcome.size() == 2; }));
    EXPECT_EQ(outcome, (std::vector<std::string>{"/early ok e", "/late ok l"}));
}

TEST_F(HttpUtilTest, FieldKeysAreUnique) {
    URLRequest request;
    request.M_addParam("k", "1");
    // A second value for a key throws and leaves the first in place, so it can neither overwrite
    // it nor be sent beside it.
    EXPECT_THROW(request.M_addParam("k", "2"), std::invalid_argument);
    ASSERT_EQ(request.param_dict.size(), 1u);
    EXPECT_EQ(request.param_dict[0].second, "1");
}

}  // namespace

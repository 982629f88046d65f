/*
 * Drives LoadUtil's download queue against a loopback HTTP server and checks the order in which
 * requests start, report, fail and finish. Queue, coroutine and log state is static, so the
 * fixture resets it around each test, then installs a log, a runner component and a coroutine
 * root. Request builds a request whose callbacks append to events; M_addTask queues it, and the
 * work advances as StepUntil steps the player until Idle holds. The recorded events and the
 * server's request counts together show what was really fetched.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/http/LoadUtil.h"
#include "framework/routine/CoroutineUtil.h"
#include "support/FrameworkTestAccess.h"
#include "support/HttpQueueTestAccess.h"
#include "support/LoopbackHttpServer.h"
#include "support/QuietLog.h"

namespace {

using namespace Ostrel::Framework;
using engine::Time;
using testsupport::HttpReply;

// Adds nothing to Behaviour; the tests need just a component instance to hand to
// LoadUtil::M_config.
struct Runner : engine::Behaviour {};

class LoadUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets must come before the M_config calls below, or they would undo the new set-up.
        LoadQueueTestAccess::Reset();
        CoroutineTestAccess::Reset();
        LogTestAccess::Reset();
        Log::M_config(log);
        auto* root = engine::GameObject::Create("root");
        LoadUtil::M_config(root->AddComponent<Runner>());
        CoroutineUtil::M_config(root);
    }
    void TearDown() override {
        LoadQueueTestAccess::Reset();
        CoroutineTestAccess::Reset();
        LogTestAccess::Reset();
    }
    // A request over these paths that writes what happens into `events`.
    std::shared_ptr<LoadRequest> Request(std::initializer_list<const char*> paths) {
        auto r = std::make_shared<LoadRequest>();
        for (const char* p : paths) r->M_addUrl(server.Url(p));
        // The callbacks capture the fixture, so none may run after it is destroyed; TearDown
        // resets the queue while events still exists.
        r->onstart = [this] { events.push_back("start"); };
        // The first number is the count of addresses and the second a zero-based index: "progress
        // 2,1" announces the second of two.
        r->onprogress = [this](int count, int index) {
            events.push_back("progress " + std::to_string(count) + "," + std::to_string(index) + " frame " +
                             std::to_string(Time::frameCount()));
        };
        r->OnloadSuccess = [this](const std::shared_ptr<engine::WWW>& www) {
            events.push_back("got " + www->text() + " frame " + std::to_string(Time::frameCount()));
        };
        r->OnloadFail = [this](const std::string& error) { events.push_back("fail " + error); };
        r->oncomplete = [this] { events.push_back("complete"); };
        return r;
    }
    // Both halves are needed: a request can wait in the queue while there is no current task, as
    // happens when the runner is missing.
    bool Idle() const { return !LoadUtil::www_util().cur_task && LoadUtil::www_util().task_queue.empty(); }

    testsupport::LoopbackHttpServer server;
    // Members are built before SetUp runs, so the player already exists when SetUp creates the
    // root object.
    testsupport::SteppedPlayer player;
    std::shared_ptr<testsupport::RecordingLog> log = std::make_shared<testsupport::RecordingLog>();
    std::vector<std::string> events;
};

TEST_F(LoadUtilTest, ARequestFetchesItsAddressesInTurnWithAFrameBetweenThem) {
    server.Route("/one", HttpReply::Text("1"));
    server.Route("/two", HttpReply::Text("2"));
    auto request = Request({"/one", "/two"});
    EXPECT_FALSE(request->M_addUrl(server.Url("/one")));  // an address is kept once
    EXPECT_EQ(request->urls.size(), 2u);
    EXPECT_EQ(LoadUtil::www_util().FrameName(), "LoadUtil");
    EXPECT_FALSE(LoadUtil::www_util().UpdateActive());

    LoadUtil::M_addTask(request);
    // The queue counts as active as soon as the request is added, before the player has been
    // stepped.
    EXPECT_TRUE(LoadUtil::www_util().UpdateActive());
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    EXPECT_FALSE(LoadUtil::www_util().UpdateActive());

    // Events carry the frame number; the next address starts one frame after the first arrived.
    ASSERT_EQ(events.size(), 6u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], "start");
    // The first address is announced while the frame count is still 0, so this line can be
    // compared whole.
    EXPECT_EQ(events[1], "progress 2,0 frame 0");
    // The arrival frame depends on how fast the reply comes, so it is read from the text: "got 1
    // frame 7" yields 7, and the next progress line must then say frame 8.
    const int firstArrived = std::stoi(events[2].substr(events[2].rfind(' ') + 1));
    // rfind with position 0 can match only at the start, which makes it a prefix test that ignores
    // the varying frame number.
    EXPECT_EQ(events[2].rfind("got 1 frame ", 0), 0u);
    EXPECT_EQ(events[3], "progress 2,1 frame " + std::to_string(firstArrived + 1));
    EXPECT_EQ(events[4].rfind("got 2 frame ", 0), 0u);
    EXPECT_EQ(events[5], "complete");
    // A single hit also confirms that the refused duplicate did not lead to a second fetch.
    EXPECT_EQ(server.CountOf("/one"), 1u);
    EXPECT_EQ(server.CountOf("/two"), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_TRUE(request->urls.empty());  // disposed when the queue moved on
}

TEST_F(LoadUtilTest, AFailedDownloadGivesTheRequestUpAndTheNextOneStarts) {
    server.Route("/missing", HttpReply::Text("", 404));
    server.Route("/after", HttpReply::Text("a"));
    server.Route("/later", HttpReply::Text("l"));
    LoadUtil::M_addTask(Request({"/missing", "/after"}));
    // Queued behind the failing request, so its callback can run only if the queue moves on after
    // the failure.
    LoadUtil::M_load(
        server.Url("/later"),
        [this](const std::shared_ptr<engine::WWW>& www) { events.push_back("M_load " + www->text()); },
        nullptr);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    // There is no "complete" after "fail": a request that was given up does not report completion.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "progress 2,0 frame 0", "fail 404 Not Found", "M_load l"}));
    EXPECT_EQ(server.CountOf("/after"), 0u);  // given up: its second address is never asked

    // The base request logs the failure as an exception.
    struct Plain : BaseLoadRequest {
        // Only the success handler is overridden, so a failure takes the path built into
        // BaseLoadRequest.
        void M_loadSuccess(const std::shared_ptr<engine::WWW>&) override {}
    };
    auto plain = std::make_shared<Plain>();
    plain->M_addUrl(server.Url("/missing"));
    bool completed = false;
    // Captures a local by reference, so the queue has to be idle before this test returns.
    plain->oncomplete = [&] { completed = true; };
    LoadUtil::M_addTask(plain);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    EXPECT_FALSE(completed);
    // The line is searched for because the log may hold other lines from earlier in the test.
    EXPECT_NE(std::find(log->lines.begin(), log->lines.end(), "exception:404 Not Found"), log->lines.end());
}

TEST_F(LoadUtilTest, ARequestWithoutAddressesCompletesAndTheQueueGoesOn) {
    server.Route("/next", HttpReply::Text("n"));
    LoadUtil::M_addTask(Request({}));
    LoadUtil::M_addTask(Request({"/next"}));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    EXPECT_EQ(events[0], "start");
    // With no addresses the request still reports progress once, with count 0 and index 0, and
    // then completes without a fetch.
    EXPECT_EQ(events[1], "progress 0,0 frame 0");
    EXPECT_EQ(events[2], "complete");
    EXPECT_EQ(events[3], "start");
    // This is the second request's completion; its start at index 3 came after the empty request
    // had completed.
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(server.CountOf("/next"), 1u);
}

TEST_F(LoadUtilTest, ANullRequestIsRefusedAndWithoutARunnerRequestsWaitInOrder) {
    // Null is refused before anything is queued, so the queue is still idle afterwards.
    EXPECT_THROW(LoadUtil::M_addTask(nullptr), std::invalid_argument);
    EXPECT_TRUE(Idle());

    server.Route("/early", HttpReply::Text("e"));
    server.Route("/late", HttpReply::Text("l"));
    // Kept so that the same component can be installed again once the runner has been cleared.
    const auto runner = LoadUtil::game_brusk;
    LoadUtil::game_brusk = nullptr;
    // The call throws, yet the request stays in the queue: the error means it could not be
    // started, not that it was dropped. A caller that adds it again would queue it twice.
    EXPECT_THROW(LoadUtil::M_addTask(Request({"/early"})), std::logic_error);
    EXPECT_EQ(LoadUtil::www_util().task_queue.size(), 1u);
    EXPECT_FALSE(LoadUtil::www_util().cur_task);
    EXPECT_FALSE(LoadUtil::www_util().UpdateActive());
    EXPECT_TRUE(events.empty());  // not started

    LoadUtil::M_config(runner);
    // With a runner back in place, one more request is enough to see both served; the one that
    // waited is asked first.
    LoadUtil::M_addTask(Request({"/late"}));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    EXPECT_EQ(server.CountOf("/early"), 1u);
    EXPECT_EQ(server.CountOf("/late"), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/early");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 2);
}

TEST_F(LoadUtilTest, AHandlerThatThrowsGivesItsRequestUpButNotTheQueue) {
    server.Route("/bad", HttpReply::Text("b"));
    server.Route("/good", HttpReply::Text("g"));
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    auto bad = Request({"/bad", "/good"});
    // Replaces the recording handler, so the first request leaves no "got" line in events.
    bad->OnloadSuccess = [](const std::shared_ptr<engine::WWW>&) {
        throw std::runtime_error("handler broke");
    };
    LoadUtil::M_addTask(bad);
    LoadUtil::M_addTask(Request({"/good"}));
    ASSERT_TRUE(testsupport::StepUntil(player, [&] { return Idle(); }));
    // The handler's exception ends up in the captured engine log instead of escaping through
    // StepUntil into the test.
    EXPECT_TRUE(capture.Contains("handler broke"));
    // "/good" is also the bad request's second address, so a count of 1 shows that its remaining
    // addresses were skipped.
    EXPECT_EQ(server.CountOf("/good"), 1u);  // only the second request asked it
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(LoadUtilTest, TheTimeOutHandlerPassesTheFetchProgressOn) {
    // A slow reply keeps the fetch unfinished for a while, which gives the handler partial
    // progress to report.
    server.Route("/slow", HttpReply::Slow(std::string(4000, 's'), 4, std::chrono::milliseconds(30)));
    auto request = Request({"/slow"});
    std::vector<float> items;
    request->onprogress_item = [&](float p) { items.push_back(p); };
    LoadUtil::M_addTask(request);
    ASSERT_TRUE(testsupport::StepUntil(player, [&] {
        // Called by hand at each check, since the test wants the item progress that this handler
        // passes to onprogress_item.
        LoadUtil::www_util().M_onTimeOutHandler();
        return Idle();
    }));
    // Checked first because an empty list counts as sorted and would let the next line pass
    // without proving anything.
    ASSERT_FALSE(items.empty());
    // Equal neighbours are allowed: progress may stand still between two calls but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

}  // namespace

/*
 * Exercises WWW, which begins its fetch on creation, against a loopback HTTP server and a packaged
 * file. Most tests then pump the web client until the object is done and read its text, bytes and
 * error; the last one uses WaitUntilDone, which blocks and needs no pumping by the caller.
 */
#include <gtest/gtest.h>

#include "engine/web/WWW.h"
#include "engine/web/WebClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

using engine::WWW;
using testsupport::HttpReply;
using namespace std::chrono_literals;

TEST(WWW, FetchStartsAtOnceAndReportsBytesTextProgressAndErrors) {
    testsupport::LoopbackHttpServer server;
    server.Route("/list.txt", HttpReply::Slow(std::string(8000, 'l'), 4, 20ms));
    server.Route("/missing", HttpReply::Text("", 404));

    auto list = WWW::Create(server.Url("/list.txt"));
    EXPECT_FALSE(list->isDone());
    std::vector<float> progress;
    // Progress is sampled before the done check, so the last sample belongs to the finished fetch
    // and the whole series can be tested for never falling.
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        progress.push_back(list->progress());
        return list->isDone();
    }));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(list->progress(), 1.0f);
    EXPECT_EQ(list->error(), "");
    EXPECT_EQ(list->bytes().size(), 8000u);
    EXPECT_EQ(list->text(), std::string(8000, 'l'));
    EXPECT_EQ(list->bytesDownloaded(), 8000u);

    auto missing = WWW::Create(server.Url("/missing"));
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*missing));
    // The error text here is the status code and reason without the protocol version.
    EXPECT_EQ(missing->error(), "404 Not Found");
    EXPECT_TRUE(missing->isHttpError());

    testsupport::RefusingPort refusing;
    auto refused = WWW::Create("http://127.0.0.1:" + std::to_string(refusing.port()) + "/");
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*refused));
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
}

TEST(WWW, PostsAFormUrlEncoded) {
    testsupport::LoopbackHttpServer server;
    server.Route("/api", HttpReply::Text("{\"ok\":1}"));
    engine::WWWForm form;
    form.AddField("account", "guest_1234");
    form.AddField("sign", "a+b=c");
    auto www = WWW::Create(server.Url("/api"), form);
    ASSERT_TRUE(testsupport::PumpWebUntilDone(*www));
    EXPECT_EQ(www->text(), "{\"ok\":1}");
    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    // Only names and values are escaped: the plus becomes %2B and the inner equals sign %3D, while
    // the joining = and & stay.
    EXPECT_EQ(log[0].body, "account=guest_1234&sign=a%2Bb%3Dc");
}

TEST(WWW, BlockingWaitReadsAPackagedFileInOneCall) {
    testsupport::TempFolder folder;
    folder.Write("blocking.bin", "packaged");
    auto www = WWW::Create("file://" + (folder / "blocking.bin"));
    // The whole read happens inside this call, within the 5 s allowed.
    EXPECT_TRUE(engine::WebClient::Instance().WaitUntilDone(*www, 5s));
    EXPECT_EQ(www->text(), "packaged");
    EXPECT_EQ(www->error(), "");

    testsupport::LoopbackHttpServer server;
    HttpReply late = HttpReply::Text("late");
    late.delay = 5s;
    server.Route("/late", late);
    auto slow = WWW::Create(server.Url("/late"));
    // The reply is held back for 5 s, so a 50 ms wait runs out and returns false. The fetch is
    // still unfinished then, and Dispose is what ends it.
    EXPECT_FALSE(engine::WebClient::Instance().WaitUntilDone(*slow, 50ms));
    slow->Dispose();
    EXPECT_TRUE(slow->isDone());
    EXPECT_TRUE(slow->bytes().empty());
}

}  // namespace

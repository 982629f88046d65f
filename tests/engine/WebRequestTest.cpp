/*
 * Tests WebRequest from sending to completion over loopback HTTP, TLS and file addresses. A
 * request is created, sent once, and advanced by pumping the shared WebClient until it is done;
 * only then are its result, error, response code and download handler compared. The server's own
 * log is the second witness, showing what was really sent and how often. Tests that change the
 * client's settings put them back, since the same client serves every test in the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"
#include "support/PngFixture.h"
#include "support/TcpTestServer.h"
#include "support/TempFolder.h"
#include "support/WebPump.h"

namespace {

using engine::WebRequest;
using Result = engine::WebTransfer::Result;
using testsupport::HttpReply;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;

// Copies byte for byte, so zero bytes and bytes above 127 survive the comparison with a string.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Sends and pumps until done, then hands back the same request so that calls can be chained. The
// check is an EXPECT because a function returning a value cannot use ASSERT; after a time-out the
// caller still gets the unfinished request.
WebRequest::Ptr Fetch(WebRequest::Ptr request) {
    request->SendWebRequest();
    EXPECT_TRUE(testsupport::PumpWebUntilDone(*request)) << request->url();
    return request;
}

class WebRequestTest : public ::testing::Test {
protected:
    // Created anew for each test, so the request log and the counts start empty.
    LoopbackHttpServer server;
};

TEST_F(WebRequestTest, GetDeliversBytesTextAndTheQueryAsked) {
    // The length of 5 is given because the literal would otherwise end at its zero byte.
    std::string binary("a\0b\xff\n", 5);
    server.Route("/bin", HttpReply::Bytes(binary, "application/octet-stream"));
    server.Route("/hello", HttpReply::Text("hello world"));

    // The query is already escaped and must reach the server unchanged: %20 may not turn into
    // %2520.
    auto bin = Fetch(WebRequest::Get(server.Url("/bin?v=20240102&x=a%20b")));
    EXPECT_EQ(bin->result(), Result::Success);
    EXPECT_EQ(bin->responseCode(), 200);
    EXPECT_EQ(bin->error(), "");
    EXPECT_EQ(Text(bin->downloadHandler()->data()), binary);
    EXPECT_EQ(bin->downloadedBytes(), 5u);
    EXPECT_FLOAT_EQ(bin->downloadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(bin->progress(), 1.0f);

    auto hello = Fetch(WebRequest::Get(server.Url("/hello")));
    EXPECT_EQ(hello->downloadHandler()->text(), "hello world");
    EXPECT_FALSE(hello->isNetworkError());
    EXPECT_FALSE(hello->isHttpError());

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "GET");
    // The log keeps path and query apart, and the route is found by the path alone.
    EXPECT_EQ(log[0].path, "/bin");
    EXPECT_EQ(log[0].query, "v=20240102&x=a%20b");
    EXPECT_EQ(log[1].query, "");
    EXPECT_EQ(server.CountOf("/hello"), 1u);
}

TEST_F(WebRequestTest, BlanksInAnAddressAreSentEscaped) {
    server.Route("/res/a b.txt", HttpReply::Text("spaced"));
    // The outer blanks are dropped, while those inside are escaped. The log shows the path decoded
    // but the query as sent, hence the blank in one and %20 in the other.
    auto request = Fetch(WebRequest::Get(" " + server.Url("/res/a b.txt?v=1 2") + " "));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler()->text(), "spaced");
    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/res/a b.txt");
    EXPECT_EQ(log[0].query, "v=1%202");
}

TEST_F(WebRequestTest, ProgressRisesThroughASlowBodyAndEndsAtOne) {
    std::string body(64 * 1024, 'x');
    server.Route("/slow", HttpReply::Slow(body, 8, 40ms));
    auto request = WebRequest::Get(server.Url("/slow"))->SendWebRequest();
    std::vector<float> seen;
    std::vector<std::uint64_t> bytes;
    // Both values are recorded before isDone is returned, so the last entries describe the
    // finished request.
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        seen.push_back(request->downloadProgress());
        bytes.push_back(request->downloadedBytes());
        return request->isDone();
    }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
    // At least one sample must lie strictly between 0 and 1; jumping from 0 to 1 would also be
    // sorted.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(request->downloadedBytes(), body.size());
    EXPECT_EQ(request->downloadHandler()->data().size(), body.size());
}

TEST_F(WebRequestTest, BodyOfUnknownSizeCountsBytesAndReportsProgressOnlyAtTheEnd) {
    HttpReply reply = HttpReply::Slow(std::string(3000, 'y'), 3, 30ms);
    reply.unknownLength = true;
    server.Route("/chunked", reply);
    auto request = WebRequest::Get(server.Url("/chunked"))->SendWebRequest();
    bool sawPartialBytes = false;
    ASSERT_TRUE(testsupport::PumpWebUntil([&] {
        if (!request->isDone()) {
            // Without an announced length there is no fraction to compute, so progress stays at 0
            // until the end while the byte count already moves.
            EXPECT_EQ(request->downloadProgress(), 0.0f);
            sawPartialBytes |= request->downloadedBytes() > 0 && request->downloadedBytes() < 3000;
        }
        return request->isDone();
    }));
    EXPECT_TRUE(sawPartialBytes);
    EXPECT_EQ(request->downloadedBytes(), 3000u);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, HttpErrorsAreToldApartFromTransportErrors) {
    server.Route("/missing", HttpReply::Text("nothing here", 404));
    server.Route("/broken", HttpReply::Text("oops", 500));
    server.Route("/teapot", HttpReply::Text("", 418));
    server.Route("/dropped", HttpReply::Dropped(std::string(1000, 'd'), 100));
    testsupport::RefusingPort refused;  // held for the test, so no other server can take it
    const int refusedPort = refused.port();
    struct Case {
        std::string url;
        Result result;
        long code;
        std::string error;
    };
    // A code of 0 means that no HTTP answer came. The dropped transfer did get its headers, so it
    // keeps 200 and still ends as a connection error. For 418 the error text stops after the
    // number, as no reason phrase is available.
    const Case cases[] = {
        {server.Url("/missing"), Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
        {server.Url("/broken"), Result::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error"},
        {server.Url("/teapot"), Result::ProtocolError, 418, "HTTP/1.1 418"},
        {"http://127.0.0.1:" + std::to_string(refusedPort) + "/x", Result::ConnectionError, 0,
         "Cannot connect to destination host"},
        {server.Url("/dropped"), Result::ConnectionError, 200, "Failed to receive data"},
        {"ftp://127.0.0.1/file", Result::ConnectionError, 0, "Unsupported protocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = Fetch(WebRequest::Get(c.url));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->isHttpError(), c.result == Result::ProtocolError);
        EXPECT_EQ(request->isNetworkError(), c.result == Result::ConnectionError);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
    }
    // The body of an HTTP error stays readable.
    EXPECT_EQ(Fetch(WebRequest::Get(server.Url("/missing")))->downloadHandler()->text(), "nothing here");
}

TEST_F(WebRequestTest, BodiesPastTheCapEndTheTransferAndAreNotKept) {
    // This body is sent without its length, so the cap can only take effect while the bytes
    // arrive; the announced one can be judged from its header.
    HttpReply unknown = HttpReply::Text(std::string(300000, 'u'));
    unknown.unknownLength = true;
    unknown.chunkSize = 16384;
    server.Route("/announced", HttpReply::Text(std::string(300000, 'a')));
    server.Route("/unknown", unknown);
    server.Route("/small", HttpReply::Text(std::string(1000, 's')));
    testsupport::TempFolder folder;
    folder.Write("big.bin", std::string(300000, 'f'));
    const std::string big = folder / "big.bin";
    // A reference to the shared client's settings, so the cap applies to all requests until the
    // saved value is written back.
    auto& settings = engine::WebClient::Instance().settings();
    const auto saved = settings.maxBodyBytes;
    settings.maxBodyBytes = 65536;
    // The three addresses cover an announced length, an unknown length and a file read, each
    // 300000 bytes against a cap of 65536.
    for (const std::string& url : {server.Url("/announced"), server.Url("/unknown"), "file://" + big}) {
        SCOPED_TRACE(url);
        auto request = Fetch(WebRequest::Get(url));
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->error(), "Received body is larger than the limit of 65536 bytes");
        EXPECT_LE(request->downloadHandler()->data().size(), 65536u);
    }
    // Fetched while the low cap is still in force, to show that a body under it and a client that
    // has just refused others both work. The setting is restored before the assertions.
    auto small = Fetch(WebRequest::Get(server.Url("/small")));
    settings.maxBodyBytes = saved;
    EXPECT_EQ(small->result(), Result::Success);
    EXPECT_EQ(small->downloadHandler()->data().size(), 1000u);
}

TEST_F(WebRequestTest, AnAddressWithAZeroByteIsRefused) {
    server.Route("/", HttpReply::Text("root"));
    // The explicit length of 16 keeps the leading zero byte and all that follows. The "/" route
    // exists so that an address cut at the zero would be answered with success and be noticed.
    auto request = Fetch(WebRequest::Get(server.Url("/") + std::string("\0.evil.example/x", 16)));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Malformed URL");
    // The address is refused before anything is sent.
    EXPECT_EQ(server.CountOf("/"), 0u);
}

TEST_F(WebRequestTest, TimeOutsEndWithRequestTimeout) {
    HttpReply late = HttpReply::Text("late");
    late.delay = 5s;
    server.Route("/late", late);
    auto& settings = engine::WebClient::Instance().settings();
    const auto saved = settings.timeout;
    // The reply is held back for 5 s, so a limit of 200 ms is sure to strike first.
    settings.timeout = 200ms;
    auto request = Fetch(WebRequest::Get(server.Url("/late")));
    settings.timeout = saved;
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, PostSendsUrlEncodedTextEmptyBodiesAndForms) {
    server.Route("/post", HttpReply::Text("ok"));
    // A body given as text is escaped as a whole, separators included: = becomes %3D, & becomes
    // %26, a blank becomes + and the single byte E4 becomes %E4.
    auto text = Fetch(WebRequest::Post(server.Url("/post"), "name=a b&c=\xe4"));
    EXPECT_EQ(text->downloadHandler()->text(), "ok");
    Fetch(WebRequest::Post(server.Url("/post"), ""));
    // In a form only the names and values are escaped, so the = and & between the fields stay and
    // just the & inside "x&y z" turns into %26.
    engine::WWWForm fields;
    fields.AddField("uid", 42);
    fields.AddField("nick", "x&y z");
    Fetch(WebRequest::Post(server.Url("/post"), fields));

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 3u);
    for (const auto& r : log) {
        EXPECT_EQ(r.method, "POST");
        // Even the empty post carries the form content type.
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    }
    EXPECT_EQ(log[0].body, "name%3Da+b%26c%3D%E4");
    EXPECT_EQ(log[1].body, "");
    EXPECT_EQ(log[2].body, "uid=42&nick=x%26y+z");
}

TEST_F(WebRequestTest, PostOfAFormWithAFileIsMultipartInOrder) {
    server.Route("/upload", HttpReply::Text("stored"));
    engine::WWWForm form;
    form.AddField("uid", "1234");
    // The zero byte and the 255 would expose any handling of the content as text.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2, 255};
    form.AddBinaryData("file", png, "20240102030405.png", "image/png");
    // No file name or type is given, so the name falls back to the field name plus ".dat" and the
    // type to application/octet-stream.
    form.AddBinaryData("raw", {1, 2, 3});
    auto request = Fetch(WebRequest::Post(server.Url("/upload"), form));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->downloadHandler()->text(), "stored");

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    // The boundary is not fixed, so only the start of the header is compared; rfind with position
    // 0 matches at the beginning or not at all.
    EXPECT_EQ(log[0].contentType.rfind("multipart/form-data; boundary=", 0), 0u) << log[0].contentType;
    const auto& parts = log[0].parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "uid");
    EXPECT_EQ(parts[0].content, "1234");
    EXPECT_EQ(parts[0].fileName, "");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "20240102030405.png");
    EXPECT_EQ(parts[1].contentType, "image/png");
    EXPECT_EQ(parts[1].content, Text(png));
    EXPECT_EQ(parts[2].name, "raw");
    EXPECT_EQ(parts[2].fileName, "raw.dat");
    EXPECT_EQ(parts[2].contentType, "application/octet-stream");
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnceAndOnlyOnce) {
    HttpReply slow = HttpReply::Text("never");
    slow.delay = 5s;
    server.Route("/slow", slow);
    auto request = WebRequest::Get(server.Url("/slow"))->SendWebRequest();
    int completions = 0;
    request->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    // Waits until the server has logged the request, so that Abort meets a transfer already under
    // way and not one still connecting.
    ASSERT_TRUE(testsupport::PumpWebUntil([&] { return server.CountOf("/slow") == 1; }));
    EXPECT_FALSE(request->isDone());

    // No pump follows before the checks: Abort itself has to finish the request and run the
    // completion callback.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(completions, 1);
    request->Abort();
    // Gives the client a chance to deliver a late second completion, which must not come.
    engine::WebClient::Instance().Pump();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::WebClient::Instance().activeCount(), 0u);

    // Aborting before sending finishes the request too; it cannot be sent afterwards.
    auto unsent = WebRequest::Get(server.Url("/slow"));
    // Nothing was sent here, so only the request's own state changes.
    unsent->Abort();
    EXPECT_TRUE(unsent->isDone());
    EXPECT_THROW(unsent->SendWebRequest(), std::logic_error);

    // Dispose aborts and releases the body.
    auto disposed = WebRequest::Get(server.Url("/slow"))->SendWebRequest();
    disposed->Dispose();
    EXPECT_TRUE(disposed->isDone());
    // After Dispose the handler is gone, so callers must test for null before reading a body.
    EXPECT_EQ(disposed->downloadHandler(), nullptr);
}

TEST_F(WebRequestTest, SendingTwiceIsAnError) {
    server.Route("/a", HttpReply::Text("a"));
    auto request = Fetch(WebRequest::Get(server.Url("/a")));
    // A request is good for one send, even after it has finished; repeating it takes a new object.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, RedirectsAreFollowedWithinHttpOnly) {
    server.Route("/old", HttpReply::Redirect("/new"));
    server.Route("/new", HttpReply::Text("moved here"));
    auto moved = Fetch(WebRequest::Get(server.Url("/old")));
    EXPECT_EQ(moved->result(), Result::Success);
    // The code belongs to the last response, not to the 302 that led there.
    EXPECT_EQ(moved->responseCode(), 200);
    EXPECT_EQ(moved->downloadHandler()->text(), "moved here");
    EXPECT_EQ(server.CountOf("/old"), 1u);
    EXPECT_EQ(server.CountOf("/new"), 1u);

    testsupport::TempFolder folder;
    folder.Write("secret.txt", "local secret");
    // The file exists and could be read by a direct file request, so the failure below comes from
    // refusing the change of scheme.
    server.Route("/to-file", HttpReply::Redirect("file://" + (folder / "secret.txt")));
    auto toFile = Fetch(WebRequest::Get(server.Url("/to-file")));
    EXPECT_TRUE(toFile->isNetworkError());
    EXPECT_EQ(toFile->downloadHandler()->text().find("local secret"), std::string::npos);

    server.Route("/loop", HttpReply::Redirect("/loop"));
    auto loop = WebRequest::Get(server.Url("/loop"));
    // Has to be set before sending, which is why the request is not created inside Fetch.
    loop->redirectLimit = 3;
    Fetch(loop);
    EXPECT_EQ(loop->error(), "Redirect limit exceeded");
    // The first request plus three followed redirects make four; the next redirect goes over the
    // limit and is not requested.
    EXPECT_EQ(server.CountOf("/loop"), 4u);

    auto notFollowed = WebRequest::Get(server.Url("/old"));
    // Zero means that redirects are not followed at all. The 302 is then delivered as the answer
    // and counts as a success, not as an exceeded limit.
    notFollowed->redirectLimit = 0;
    Fetch(notFollowed);
    EXPECT_EQ(notFollowed->responseCode(), 302);
    EXPECT_EQ(notFollowed->result(), Result::Success);
}

TEST_F(WebRequestTest, ManyRequestsInFlightFinishInTheirOwnOrder) {
    constexpr int kCount = 20;
    std::vector<WebRequest::Ptr> requests;
    std::vector<int> finished;
    for (int i = 0; i < kCount; ++i) {
        HttpReply reply = HttpReply::Text("body " + std::to_string(i));
        // Delays fall from 300 ms for the first request to 15 ms for the last, so that the later
        // ones tend to finish first.
        reply.delay = std::chrono::milliseconds((kCount - i) * 15);
        server.Route("/r" + std::to_string(i), reply);
    }
    for (int i = 0; i < kCount; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/r" + std::to_string(i)))->SendWebRequest());
        // The index is captured by value because the loop variable is gone by the time the
        // callback runs.
        requests.back()->OnCompleted([&finished, i](engine::AsyncOperation&) { finished.push_back(i); });
    }
    // Nothing has been pumped yet, so every request must still count as active.
    EXPECT_EQ(engine::WebClient::Instance().activeCount(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(testsupport::PumpWebUntil([&] { return finished.size() == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(requests[i]->downloadHandler()->text(), "body " + std::to_string(i));
        EXPECT_EQ(server.CountOf("/r" + std::to_string(i)), 1u);
    }
    // A copy is sorted, since the order of completion itself is needed for the check further down.
    std::vector<int> sorted = finished;
    std::sort(sorted.begin(), sorted.end());
    // With 20 entries in the list, the absence of equal neighbours means that each request
    // completed exactly once.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());  // each once
    EXPECT_FALSE(std::is_sorted(finished.begin(), finished.end()));             // not in sending order
    EXPECT_EQ(engine::WebClient::Instance().activeCount(), 0u);
}

TEST_F(WebRequestTest, ARequestDroppedByItsCallerStillRunsToItsEnd) {
    server.Route("/fire", HttpReply::Text("forgotten"));
    bool done = false;
    {
        // The only pointer held by the test ends with this scope. The client has to keep the
        // request alive until it completes, callback included.
        auto request = WebRequest::Get(server.Url("/fire"))->SendWebRequest();
        request->OnCompleted([&](engine::AsyncOperation&) { done = true; });
    }
    ASSERT_TRUE(testsupport::PumpWebUntil([&] { return done; }));
    EXPECT_EQ(server.CountOf("/fire"), 1u);
}

TEST(WebRequestTls, CertificatesAreVerified) {
    // Uses its own server because the fixture's one is started without TLS.
    LoopbackHttpServer tls(/*keepAlive=*/false, /*selfSignedTls=*/true);
    tls.Route("/secret", HttpReply::Text("should not arrive"));
    auto request = Fetch(WebRequest::Get(tls.Url("/secret")));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Unable to complete SSL connection");
    // The handler exists after the failure but is empty.
    EXPECT_EQ(request->downloadHandler()->text(), "");
    EXPECT_EQ(tls.CountOf("/secret"), 0u);  // refused before any request was sent
}

TEST_F(WebRequestTest, LoopbackIsReachedWithoutTheEnvironmentsProxy) {
    server.Route("/direct", HttpReply::Text("direct"));
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    ::setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
    // The variables apply to the whole process, so they are removed again right after this one
    // fetch. If they were obeyed, the connection would go to port 9 and the server would never see
    // it.
    auto request = Fetch(WebRequest::Get(server.Url("/direct")));
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    EXPECT_EQ(request->downloadHandler()->text(), "direct");
}

// file:// addresses through the same interface.
class WebFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& relative, const std::string& content) {
        folder_.Write(relative, content);
        return folder_ / relative;
    }
    // Each test gets its own folder.
    testsupport::TempFolder folder_;
};

TEST_F(WebFileTest, FileAddressesReadFromDisk) {
    // The count of 15 covers two lines of five letters, the line feed, the zero byte and "end";
    // without it the string would stop at the zero.
    const std::string content("line1\nline2\0end", 15);
    const std::string path = Write("files.txt", content);
    Write("with space/a b.txt", "spaced");
    const std::string spaced = folder_ / "with space";
    struct Case {
        std::string url;
        std::string body;
    };
    // A query is ignored, "localhost" and the form without slashes lead to the same file, and a
    // blank in the path may be written plainly or as %20.
    const Case cases[] = {
        {"file://" + path, content},
        {"file://" + path + "?v=20240102", content},
        {"file://localhost" + path, content},
        {"file:" + path, content},
        {"file://" + spaced + "/a b.txt", "spaced"},
        {"file://" + (folder_ / "with%20space/a%20b.txt"), "spaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url)->SendWebRequest();
        EXPECT_FALSE(request->isDone());  // never synchronous
        ASSERT_TRUE(testsupport::PumpWebUntilDone(*request));
        EXPECT_EQ(request->result(), Result::Success);
        EXPECT_EQ(Text(request->downloadHandler()->data()), c.body);
        EXPECT_EQ(request->downloadedBytes(), c.body.size());
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    }
    // An escaped zero byte must not cut the path short onto another, existing file.
    for (const std::string& bad : {"file://" + (folder_ / "missing.txt"), "file://" + folder_.path(),
                                   "file://" + path + "%00.missing"}) {
        SCOPED_TRACE(bad);
        auto request = Fetch(WebRequest::Get(bad));
        EXPECT_TRUE(request->isNetworkError());
        // A missing file, a folder and an escaped zero byte all give the message that an
        // unreachable host gives.
        EXPECT_EQ(request->error(), "Cannot connect to destination host");
    }
}

TEST_F(WebFileTest, TextureRequestsDecodePngAndReportUndecodableBodies) {
    engine::Texture2D source(3, 2);
    // Two opposite corners are set to different colours, so that a flipped or mirrored image would
    // fail below.
    source.SetPixel(0, 0, {255, 0, 0, 255});
    source.SetPixel(2, 1, {0, 0, 255, 128});
    const auto png = source.EncodeToPNG();
    const std::string path = Write("head.png", std::string(png.begin(), png.end()));
    const std::string notPng = Write("head.jpg", "not an image");

    auto readable = Fetch(WebRequest::GetTexture("file://" + path));
    ASSERT_EQ(readable->result(), Result::Success);
    ASSERT_NE(readable->texture(), nullptr);
    EXPECT_EQ(readable->texture()->width(), 3);
    EXPECT_EQ(readable->texture()->height(), 2);
    EXPECT_EQ(readable->texture()->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(readable->texture()->GetPixel(2, 1), (engine::Color32{0, 0, 255, 128}));

    auto hidden = Fetch(WebRequest::GetTexture("file://" + path, /*nonReadable=*/true));
    ASSERT_NE(hidden->texture(), nullptr);
    // The texture is delivered but its pixels are closed to the caller, so GetPixel throws.
    EXPECT_FALSE(hidden->texture()->isReadable());
    EXPECT_THROW(hidden->texture()->GetPixel(0, 0), std::logic_error);

    auto broken = Fetch(WebRequest::GetTexture("file://" + notPng));
    // The transfer went well and only decoding failed, so neither the network nor the HTTP flag is
    // set; code that looks at those two alone would miss this case.
    EXPECT_EQ(broken->result(), Result::DataProcessingError);
    EXPECT_FALSE(broken->isNetworkError());
    EXPECT_FALSE(broken->isHttpError());
    EXPECT_EQ(broken->texture(), nullptr);
    EXPECT_NE(broken->downloadHandler()->error(), "");
}

TEST_F(WebFileTest, AnImageClaimingAHugeSizeEndsAsAProcessingError) {
    // The header claims 200000 by 200000 pixels, above the texture limit, so decoding is refused
    // instead of allocating for it.
    const auto png = testsupport::PngClaimingSize(200000, 200000);
    const std::string path = Write("bomb.png", std::string(png.begin(), png.end()));
    auto request = Fetch(WebRequest::GetTexture("file://" + path));
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->texture(), nullptr);
    // The failed decode must still take the request off the client's active list.
    EXPECT_EQ(engine::WebClient::Instance().activeCount(), 0u);
}

TEST_F(WebFileTest, AThrowingCompletionCallbackHoldsBackNoOtherCompletion) {
    const std::string path = Write("a.txt", "a");
    auto first = WebRequest::Get("file://" + path)->SendWebRequest();
    auto second = WebRequest::Get("file://" + path)->SendWebRequest();
    std::vector<std::string> ran;
    // Registered first, so the throw happens before the other callback of the same request and
    // before the second request's callback.
    first->OnCompleted([](engine::AsyncOperation&) { throw std::runtime_error("callback broke"); });
    first->OnCompleted([&](engine::AsyncOperation&) { ran.push_back("first, later callback"); });
    second->OnCompleted([&](engine::AsyncOperation&) { ran.push_back("second"); });
    engine::LogCapture log;
    engine::WebClient::Instance().Pump();  // both files are read on this pump
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    // Callbacks of one request run in the order they were added, and the requests complete here in
    // the order they were sent.
    EXPECT_EQ(ran, (std::vector<std::string>{"first, later callback", "second"}));
    // The exception is not lost: it ends up in the log instead of leaving Pump.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "callback broke"));
}

TEST_F(WebRequestTest, TextureRequestOverHttp) {
    engine::Texture2D source(1, 1);
    source.SetPixel(0, 0, {1, 2, 3, 4});
    const auto png = source.EncodeToPNG();
    server.Route("/avatar.png", HttpReply::Bytes(std::string(png.begin(), png.end()), "image/png"));
    server.Route("/gone.png", HttpReply::Text("", 404));
    auto ok = Fetch(WebRequest::GetTexture(server.Url("/avatar.png")));
    ASSERT_NE(ok->texture(), nullptr);
    EXPECT_EQ(ok->texture()->GetPixel(0, 0), (engine::Color32{1, 2, 3, 4}));
    auto gone = Fetch(WebRequest::GetTexture(server.Url("/gone.png")));
    EXPECT_TRUE(gone->isHttpError());
    // The 404 decides the result, so its empty body is reported as an HTTP error and not as an
    // undecodable image.
    EXPECT_EQ(gone->texture(), nullptr);
}

}  // namespace

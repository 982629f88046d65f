/*
 * Feeds header lines and body piece sizes to WebReceiver without any network and checks its
 * verdict on the body. Headers go in first, then the pieces, then Finish compares what was
 * received with the announced length and the cap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/web/WebReceiver.h"

namespace {

using engine::WebReceiver;
using Outcome = WebReceiver::Outcome;

// One response as the receiver sees it, followed by the values it must report.
struct Case {
    const char* name;
    std::vector<std::string> headers;
    std::vector<std::uint64_t> body;  // sizes of the pieces
    // Zero means that there is no cap.
    std::uint64_t cap;
    long status;
    // -1 stands for no usable length: absent, malformed, overflowing, contradictory, or overridden
    // by chunked or encoded transfer.
    std::int64_t declared;
    Outcome outcome;
};

TEST(WebReceiver, ChecksTheBodyAgainstItsAnnouncedLengthAndTheCap) {
    const Case cases[] = {
        {"whole", {"HTTP/1.1 200 OK\r\n", "Content-Length: 10\r\n"}, {4, 6}, 0, 200, 10, Outcome::Whole},
        {"short", {"HTTP/1.1 200 OK", "content-length: 10"}, {4}, 0, 200, 10, Outcome::Short},
        {"no length", {"HTTP/1.1 200 OK"}, {4, 4}, 0, 200, -1, Outcome::Whole},
        {"chunked ignores the length",
         {"HTTP/1.1 200 OK", "Content-Length: 99", "Transfer-Encoding: chunked"},
         {3},
         0,
         200,
         -1,
         Outcome::Whole},
        {"encoded body",
         {"HTTP/1.1 200 OK", "Content-Encoding: gzip", "Content-Length: 99"},
         {3},
         0,
         200,
         -1,
         Outcome::Whole},
        {"a bad length is no length",
         {"HTTP/1.1 200 OK", "Content-Length: -5"},
         {3},
         0,
         200,
         -1,
         Outcome::Whole},
        {"two lengths that differ",
         {"HTTP/1.1 200 OK", "Content-Length: 5", "Content-Length: 6"},
         {3},
         0,
         200,
         -1,
         Outcome::Whole},
        {"an overflowing length",
         {"HTTP/1.1 200 OK", "Content-Length: 99999999999999999999"},
         {3},
         0,
         200,
         -1,
         Outcome::Whole},
        {"no body for 204",
         {"HTTP/1.1 204 No Content", "Content-Length: 10"},
         {},
         0,
         204,
         10,
         Outcome::Whole},
        {"over the cap while arriving", {"HTTP/1.1 200 OK"}, {60, 60}, 100, 200, -1, Outcome::TooLarge},
        {"announced over the cap",
         {"HTTP/1.1 200 OK", "Content-Length: 1000"},
         {1},
         100,
         200,
         1000,
         Outcome::TooLarge},
        {"exactly the cap", {"HTTP/1.1 200 OK"}, {50, 50}, 100, 200, -1, Outcome::Whole},
        {"a redirect's headers are forgotten",
         {"HTTP/1.1 302 Found", "Content-Length: 500", "HTTP/1.1 200 OK", "Content-Length: 2"},
         {2},
         0,
         200,
         2,
         Outcome::Whole},
        {"garbage lines", {"HTTP/1.1 2", ": :", "Content-Length", "\r\n"}, {1}, 0, 0, -1, Outcome::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebReceiver r(c.cap);
        // Order matters: a new status line drops what came before, so the redirect's length of 500
        // gives way to 2.
        for (const auto& h : c.headers) r.Header(h);
        bool kept = true;
        // Body stands left of && so that it is called for every piece, even after one was refused.
        for (auto n : c.body) kept = r.Body(n) && kept;
        EXPECT_EQ(r.status(), c.status);
        EXPECT_EQ(r.declaredLength(), c.declared);
        EXPECT_EQ(r.Finish(), c.outcome);
        // A refused piece and the TooLarge verdict must go together. With 1000 announced and a cap
        // of 100, even the first single byte is refused.
        EXPECT_EQ(kept, c.outcome != Outcome::TooLarge);
        if (c.cap > 0) {
            // Two pieces of 60 against a cap of 100 must not count as 120.
            EXPECT_LE(r.received(), c.cap);
        }
    }
}

TEST(WebReceiver, AHeadRequestExpectsNoBody) {
    // The second argument says that no body is expected, so 1000 announced bytes with none
    // received count as Whole and not Short.
    WebReceiver r(0, false);
    r.Header("HTTP/1.1 200 OK");
    r.Header("Content-Length: 1000");
    EXPECT_EQ(r.Finish(), Outcome::Whole);
}

}  // namespace

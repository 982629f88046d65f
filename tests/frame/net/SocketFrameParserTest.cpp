/*
 * Checks how a byte stream cut at arbitrary places is put back into frames, without a socket. Feed
 * passes a list of pieces to one parser, as successive reads would, and collects the frames, the
 * last result and the number of bytes still waiting. The tables cover streams that stay valid,
 * streams broken by a count below the four id bytes, and the largest possible frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/net/SocketFrameParser.h"

namespace {

using Bytes = std::vector<uint8_t>;
using DravikGame::SocketFrameParser;

// Feeds the pieces in order and records every frame; ok is false once the parser refused one.
struct FeedResult {
    std::vector<Bytes> frames;
    bool ok = true;
    std::size_t pending = 0;
};

FeedResult Feed(const std::vector<Bytes>& pieces) {
    SocketFrameParser parser;
    FeedResult run;
    for (const auto& piece : pieces) {
        // The span is a view that owns nothing, so each frame is copied before the parser goes on.
        run.ok = parser.Feed(
            piece, [&](std::span<const uint8_t> f) { run.frames.emplace_back(f.begin(), f.end()); });
        // No piece is fed after a refusal; pending then shows what the parser kept, which the
        // broken streams expect to be 0.
        if (!run.ok) break;
    }
    run.pending = parser.Pending();
    return run;
}

const Bytes kA = {0x06, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x41, 0x42};  // id 42, body "AB"
const Bytes kB = {0x04, 0x00, 0x07, 0x00, 0x00, 0x00};              // id 7, no body

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(SocketFrameParser, SplitsTheStreamHoweverItArrives) {
    const Bytes payloadA(kA.begin() + 2, kA.end());
    const Bytes payloadB(kB.begin() + 2, kB.end());
    // The expected frames lack the two count bytes. A count whose frame is incomplete still counts
    // as pending: after 04 00 07 three bytes wait, not one. In the last case the 04 waits alone
    // until the next read brings the rest of kB and another kA.
    const struct {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Bytes> frames;
        std::size_t pending;
    } cases[] = {
        {"one frame", {kA}, {payloadA}, 0},
        {"two frames in one read, in order", {Cat({kA, kB})}, {payloadA, payloadB}, 0},
        {"split after the first length byte", {{0x06}, Bytes(kA.begin() + 1, kA.end())}, {payloadA}, 0},
        {"split inside the body",
         {Bytes(kA.begin(), kA.begin() + 5), Bytes(kA.begin() + 5, kA.end())},
         {payloadA},
         0},
        {"exactly two bytes of a new length wait", {Cat({kA, {0x04, 0x00}})}, {payloadA}, 2},
        {"three bytes: length read, short, stepped back", {Cat({kA, {0x04, 0x00, 0x07}})}, {payloadA}, 3},
        {"byte by byte", {{0x06}, {0x00}, {0x2A}, {0}, {0}, {0}, {0x41}, {0x42}}, {payloadA}, 0},
        {"tail completed by the next read with another frame",
         {Cat({kA, {0x04}}), Cat({{0x00, 7, 0, 0, 0}, kA})},
         {payloadA, payloadB, payloadA},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedResult run = Feed(c.pieces);
        EXPECT_TRUE(run.ok);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.pending, c.pending);
    }
}

TEST(SocketFrameParser, AFrameShorterThanItsIdBreaksTheStreamAfterTheFramesBeforeIt) {
    const Bytes payloadA(kA.begin() + 2, kA.end());
    // Good frames before the bad count are still delivered, but in the n = 3 case the kA behind it
    // is not. A zero count is refused as soon as its second byte is there, even when that byte
    // comes in a later read.
    const struct {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Bytes> frames;
    } cases[] = {
        {"n = 2", {{0x02, 0x00, 0x01, 0x02}}, {}},
        {"n = 0 followed by a byte", {{0x00, 0x00, 0x09}}, {}},
        {"n = 0 with nothing after it", {{0x00, 0x00}}, {}},
        {"n = 0 at the end of a read after a good frame", {Cat({kA, {0x00, 0x00}})}, {payloadA}},
        {"n = 0 completed by the next read", {Cat({kA, {0x00}}), {0x00}}, {payloadA}},
        {"n = 3 after a good frame", {Cat({kA, {0x03, 0x00, 1, 2, 3}, kA})}, {payloadA}},
        {"short frame completed by a later read", {Cat({kA, {0x01, 0x00}}), {0x05}}, {payloadA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedResult run = Feed(c.pieces);
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.pending, 0u);
    }
}

TEST(SocketFrameParser, CarriesTheLargestFrame) {
    Bytes frame = {0xFF, 0xFF};
    frame.resize(2 + 0xFFFF, 0x5A);
    SocketFrameParser parser;
    std::size_t got = 0;
    // The frame has 2 + 65535 = 65537 bytes, so reads of 8192 make nine pieces, the last of a
    // single byte; got is set when that byte completes the frame.
    for (std::size_t at = 0; at < frame.size(); at += 8192) {
        std::size_t n = std::min<std::size_t>(8192, frame.size() - at);
        ASSERT_TRUE(parser.Feed(std::span(frame.data() + at, n),
                                [&](std::span<const uint8_t> f) { got = f.size(); }));
    }
    EXPECT_EQ(got, 0xFFFFu);
    EXPECT_EQ(parser.Pending(), 0u);
}

}  // namespace

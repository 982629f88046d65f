// Fuzz target of the receive side of the game-server socket: the frame parser and the reads a
// script makes on a received message's buffer.
//
// Input: one byte that seeds how the rest is cut into reads, then the received stream. The same
// stream fed whole and fed in pieces must give the same frames and the same verdict; every frame
// holds at least its message id; the buffer over each frame survives any sequence of reads
// (errors are exceptions, never out-of-bounds access).

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "frame/net/ByteBuffer.h"
#include "frame/net/SocketFrameParser.h"

namespace {

struct Outcome {
    std::vector<std::vector<uint8_t>> frames;
    bool ok = true;
};

Outcome FeedInPieces(std::span<const uint8_t> stream, uint8_t seed) {
    DravikGame::SocketFrameParser parser;
    Outcome out;
    std::size_t at = 0;
    uint32_t state = seed * 2654435761u + 1;
    while (at < stream.size() && out.ok) {
        std::size_t n = seed == 0 ? stream.size() : 1 + (state >> 16) % 97;
        state = state * 1103515245u + 12345u;
        n = n > stream.size() - at ? stream.size() - at : n;
        out.ok = parser.Feed(stream.subspan(at, n), [&](std::span<const uint8_t> f) {
            out.frames.emplace_back(f.begin(), f.end());
        });
        at += n;
        if (!out.ok && parser.Pending() != 0) __builtin_trap();
    }
    return out;
}

// Reads the message the way a script might: the id, then values chosen by the body's own bytes.
void ReadLikeAScript(const std::vector<uint8_t>& frame) {
    ByteBuffer buffer(frame);
    (void)buffer.ReadInt();
    for (int step = 0; step < 16 && buffer.Remaining() > 0; ++step) {
        try {
            switch (buffer.ReadByte() % 9) {
                case 0:
                    (void)buffer.ReadShort();
                    break;
                case 1:
                    (void)buffer.ReadInt();
                    break;
                case 2:
                    (void)buffer.ReadLong();
                    break;
                case 3:
                    (void)buffer.ReadFloat();
                    break;
                case 4:
                    (void)buffer.ReadDouble();
                    break;
                case 5:
                    (void)buffer.ReadString();
                    break;
                case 6:
                    (void)buffer.ReadBytes();
                    break;
                case 7:
                    (void)buffer.ReadBuffer();
                    break;
                default:
                    (void)buffer.ReadByte();
                    break;
            }
        } catch (const std::exception&) {
            // end of data or a negative count: the script sees an error
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> stream(data + 1, size - 1);
    Outcome whole = FeedInPieces(stream, 0);
    Outcome pieces = FeedInPieces(stream, data[0] == 0 ? 1 : data[0]);
    if (whole.ok != pieces.ok || whole.frames != pieces.frames) __builtin_trap();
    for (const auto& frame : whole.frames) {
        if (frame.size() < DravikGame::SocketFrameParser::kIdSize || frame.size() > 0xFFFF) __builtin_trap();
        ReadLikeAScript(frame);
    }
    return 0;
}

#pragma once
// Splits the byte stream received from the game server into frames: a 16-bit little-endian count
// n, then n bytes, of which the first 4 are the message id. A frame may arrive in any number of
// pieces and one piece may hold many frames; the unconsumed tail (a partial frame, or one or two
// bytes of a count) waits for the next piece. A complete frame of fewer than 4 bytes has no room
// for its id: the stream is broken and the parser reports it.
//
// Pure over bytes: no sockets, no threads.

#include <cstdint>
#include <span>
#include <vector>

namespace DravikGame {

class SocketFrameParser {
public:
    static constexpr std::size_t kIdSize = 4;

    // Takes the next piece of the stream and calls onFrame(std::span<const uint8_t>) with the n
    // bytes of each complete frame, in order. Returns false at the first frame shorter than an
    // id: the frames before it have been handed on, nothing after it is, and the parser is left
    // empty.
    template <class OnFrame>
    bool Feed(std::span<const uint8_t> piece, OnFrame&& onFrame);

    // Bytes waiting for the rest of their frame.
    std::size_t Pending() const { return pending_.size(); }
    void Clear() { pending_.clear(); }

private:
    // Hands on the complete frames at the front of bytes; returns how many bytes they took, or
    // false through ok at a short frame.
    template <class OnFrame>
    static std::size_t Split(std::span<const uint8_t> bytes, bool& ok, OnFrame& onFrame);

    std::vector<uint8_t> pending_;
};

template <class OnFrame>
std::size_t SocketFrameParser::Split(std::span<const uint8_t> bytes, bool& ok, OnFrame& onFrame) {
    std::size_t pos = 0;
    ok = true;
    // A frame is complete once its count and that many bytes are there; a count of 0 is complete
    // (and short) as soon as it arrives.
    while (bytes.size() - pos >= 2) {
        std::size_t n = static_cast<std::size_t>(bytes[pos]) | static_cast<std::size_t>(bytes[pos + 1]) << 8;
        if (bytes.size() - pos - 2 < n) break;
        if (n < kIdSize) {
            ok = false;
            return pos;
        }
        std::size_t start = pos + 2;
        pos = start + n;
        onFrame(bytes.subspan(start, n));
    }
    return pos;
}

template <class OnFrame>
bool SocketFrameParser::Feed(std::span<const uint8_t> piece, OnFrame&& onFrame) {
    bool ok = true;
    if (pending_.empty()) {
        // The common case: frames straight from the piece, only the tail is kept.
        std::size_t used = Split(piece, ok, onFrame);
        if (ok) pending_.assign(piece.begin() + static_cast<std::ptrdiff_t>(used), piece.end());
        return ok;
    }
    pending_.insert(pending_.end(), piece.begin(), piece.end());
    std::size_t used = Split(std::span<const uint8_t>(pending_), ok, onFrame);
    if (!ok) {
        pending_.clear();
        return false;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

}  // namespace DravikGame

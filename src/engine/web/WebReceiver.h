#pragma once
// What the web client checks of a response as it arrives: the status line and the headers that
// settle the body's length, then the body's size against the announced length and against the
// client's cap. Pure over the header lines and body sizes (libcurl does the wire protocol); one
// receiver per transfer, reset by each new status line (redirects, interim 1xx answers).

#include <cstdint>
#include <string_view>

namespace engine {

class WebReceiver {
public:
    enum class Outcome { Whole, TooLarge, Short };

    // maxBodyBytes 0 sets no cap. A receiver for a HEAD request expects no body.
    explicit WebReceiver(std::uint64_t maxBodyBytes = 0, bool expectsBody = true)
        : max_(maxBodyBytes), expectsBody_(expectsBody) {}

    // One header line as received, with or without its line end.
    void Header(std::string_view line);
    // Counts count more body bytes; false (and from then on tooLarge()) when the body, or the
    // length it announced, passes the cap: the transfer is to end, and the bytes are not kept.
    bool Body(std::uint64_t count);
    // After the transfer ended without a transport error: whether the body is whole.
    Outcome Finish() const;

    long status() const { return status_; }
    // The announced length, -1 when none (or when a transfer coding makes it meaningless).
    std::int64_t declaredLength() const { return declared_; }
    std::uint64_t received() const { return received_; }
    bool tooLarge() const { return tooLarge_; }
    std::uint64_t maxBodyBytes() const { return max_; }

private:
    bool BodyExpected() const;

    std::uint64_t max_;
    bool expectsBody_;
    long status_ = 0;
    std::int64_t declared_ = -1;
    bool lengthUnreliable_ = false;  // chunked or encoded: the length does not count body bytes
    std::uint64_t received_ = 0;
    bool tooLarge_ = false;
};

}  // namespace engine

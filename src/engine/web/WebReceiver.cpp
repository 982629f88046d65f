/*
 * Reads the status line and the length headers of a response, then checks the body against them
 * and against the size cap. Header() settles status_ and declared_, which Body() consults for each
 * chunk and Finish() compares with received_ at the end. A new status line resets these values,
 * but a body once refused stays refused.
 */
#include "engine/web/WebReceiver.h"

#include <cctype>
#include <limits>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Digits only, no sign, no overflow; -1 otherwise.
std::int64_t ParseLength(std::string_view s) {
    if (s.empty()) return -1;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        // The bound is tested before the multiplication: after 922337203685477580 a next digit 7
        // still fits the maximum, an 8 gives -1.
        if (value > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void WebReceiver::Header(std::string_view line) {
    line = Trim(line);
    if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
        // A new response: everything learnt of the one before is void.
        status_ = 0;
        declared_ = -1;
        lengthUnreliable_ = false;
        received_ = 0;
        const std::size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            std::string_view code = line.substr(space + 1, 3);
            const std::int64_t n = code.size() == 3 ? ParseLength(code) : -1;
            if (n >= 100) status_ = static_cast<long>(n);
        }
        return;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (SameNoCase(name, "Content-Length")) {
        const std::int64_t n = ParseLength(value);
        // Two different lengths, or one that is no number, leave the length unknown.
        if (n < 0 || (declared_ >= 0 && declared_ != n)) {
            // The flag lasts until the next status line, so a later valid header cannot bring a
            // length back: lengths of 5, 7 and 7 end at -1.
            lengthUnreliable_ = true;
            declared_ = -1;
        } else if (!lengthUnreliable_) {
            declared_ = n;
        }
    } else if (SameNoCase(name, "Transfer-Encoding") || SameNoCase(name, "Content-Encoding")) {
        if (!SameNoCase(value, "identity")) {
            lengthUnreliable_ = true;
            declared_ = -1;
        }
    }
}

bool WebReceiver::Body(std::uint64_t count) {
    if (tooLarge_) return false;
    if (max_ > 0) {
        const bool announcedTooLarge =
            declared_ >= 0 && BodyExpected() && static_cast<std::uint64_t>(declared_) > max_;
        // received_ stays at or below max_, so the subtraction cannot wrap as a sum could: with a
        // cap of 100 and 60 received, 40 more bytes pass and 41 are refused.
        if (announcedTooLarge || count > max_ - received_) {
            tooLarge_ = true;
            return false;
        }
    }
    received_ += count;
    return true;
}

bool WebReceiver::BodyExpected() const {
    // A HEAD, 204 or 304 answer may announce a length and send no body; it must count neither as
    // too large nor as short.
    return expectsBody_ && status_ >= 200 && status_ != 204 && status_ != 304;
}

WebReceiver::Outcome WebReceiver::Finish() const {
    // Tested first: refused bytes are not counted, so the body could otherwise pass for a short
    // one.
    if (tooLarge_) return Outcome::TooLarge;
    if (declared_ >= 0 && BodyExpected() && received_ < static_cast<std::uint64_t>(declared_))
        return Outcome::Short;
    return Outcome::Whole;
}

}  // namespace engine

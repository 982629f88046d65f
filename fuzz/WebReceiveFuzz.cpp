// Fuzz target of the web client's receive checks: a response's header block (one or more
// responses, as redirects and interim answers bring) and the sizes of its body pieces.
//
// Input: two bytes of settings (the cap, whether a body is expected), then the header block up
// to an empty line, then the body, cut into pieces by its own bytes. The receiver must never
// count more body bytes than the cap, must refuse every piece once it refused one, and a body
// reported whole must hold at least the announced length.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/web/WebReceiver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint64_t cap = data[0] == 0 ? 0 : static_cast<std::uint64_t>(data[0]) * 16;
    const bool expectsBody = (data[1] & 1) == 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

    engine::WebReceiver receiver(cap, expectsBody);
    // Header lines end with "\n"; an empty line (or "\r\n") ends the block.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(line.size());
        if (line == "\n" || line == "\r\n") break;
        receiver.Header(line);
    }
    bool refused = false;
    std::uint64_t kept = 0;
    for (std::size_t at = 0; at < rest.size();) {
        const std::size_t piece = 1 + static_cast<unsigned char>(rest[at]) % 97;
        const std::size_t n = piece < rest.size() - at ? piece : rest.size() - at;
        const bool ok = receiver.Body(n);
        if (refused && ok) std::abort();  // a refused transfer stays refused
        if (ok) kept += n;
        refused = refused || !ok;
        at += n;
    }
    if (receiver.received() != kept) std::abort();
    if (cap > 0 && receiver.received() > cap) std::abort();
    const auto outcome = receiver.Finish();
    if (refused != (outcome == engine::WebReceiver::Outcome::TooLarge)) std::abort();
    if (outcome == engine::WebReceiver::Outcome::Whole && receiver.declaredLength() >= 0 && expectsBody &&
        receiver.status() >= 200 && receiver.status() != 204 && receiver.status() != 304 &&
        receiver.received() < static_cast<std::uint64_t>(receiver.declaredLength()))
        std::abort();
    return 0;
}

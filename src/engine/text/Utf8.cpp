#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The sequence at s[i]: its length and whether it is well-formed. An
// ill-formed one is the longest start of a well-formed sequence (at least one
// byte), which becomes one U+FFFD, as Unicode recommends.
struct Sequence {
    std::size_t length;
    bool valid;
};

Sequence At(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) return {1, true};
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;  // no overlong forms
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (i + k >= s.size()) return {k, false};
        unsigned char c = byte(i + k);
        unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
        if (c < min || c > max) return {k, false};
    }
    return {n, true};
}

}  // namespace

std::size_t WellFormedUtf8Length(std::string_view s, std::size_t i) {
    const Sequence q = At(s, i);
    return q.valid ? q.length : 0;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        Sequence q = At(bytes, i);
        if (q.valid)
            out.append(bytes.substr(i, q.length));
        else
            out += kReplacement;
        i += q.length;
    }
    return out;
}

}  // namespace engine

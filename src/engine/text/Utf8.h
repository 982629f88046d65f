#pragma once
// Decoding bytes as UTF-8 text: well-formed sequences stay as they are, and
// each ill-formed part (a stray continuation byte, a cut sequence, an overlong
// form, a surrogate, a value past U+10FFFF) becomes one U+FFFD, as a UTF-8
// decoder does (the maximal-subpart rule).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string DecodeUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0 when
// none starts there (i < s.size()).
std::size_t WellFormedUtf8Length(std::string_view s, std::size_t i);

}  // namespace engine

#pragma once
// Decoding bytes as UTF-8 text: well-formed sequences stay as they are, and
// each byte that does not start or continue a well-formed sequence (stray
// continuation bytes, cut or overlong sequences, surrogates, values past
// U+10FFFF) becomes U+FFFD, as a UTF-8 decoder does.

#include <string>
#include <string_view>

namespace engine {

std::string DecodeUtf8(std::string_view bytes);

}  // namespace engine

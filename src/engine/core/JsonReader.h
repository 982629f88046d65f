#pragma once
// The one reader of JSON texts that come from outside the program (bundle
// headers, templates, settings, stored preferences): a text that nests its
// arrays and objects deeper than kMaxDepth is refused before it is parsed, so
// that no damaged or hostile file can exhaust the stack of the parser or of
// the code that walks, copies or writes the tree afterwards.
//
//     const nlohmann::json doc = engine::JsonReader::Parse(text, &error);
//     if (doc.is_discarded()) ... error says why
//
// Pure and thread-safe.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
public:
    // Far above any file the app or its tools write; far below what the stack takes.
    static constexpr std::size_t kMaxDepth = 512;

    // The document, or a discarded value (the reason in error) when the text
    // is not JSON or nests deeper than maxDepth.
    static nlohmann::json Parse(std::string_view text, std::string* error = nullptr,
                                std::size_t maxDepth = kMaxDepth);
    // The deepest nesting of arrays and objects in the text, brackets inside
    // strings not counted; stops counting once past limit.
    static std::size_t Depth(std::string_view text, std::size_t limit = kMaxDepth);
};

}  // namespace engine

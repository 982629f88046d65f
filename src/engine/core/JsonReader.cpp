/*
 * Measures nesting by scanning the raw text in one loop without recursion, and only then hands it
 * to nlohmann's parser. Exceptions are switched off there, so malformed text comes back as a
 * discarded value, just like text that is too deep.
 */
#include "engine/core/JsonReader.h"

namespace engine {

std::size_t JsonReader::Depth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With limit 2, the text [[[[ returns 3 at the third bracket, so a result above
                // the limit says only that it was passed.
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                // A stray closing bracket leaves the count at zero, as the unsigned value would
                // otherwise wrap to a huge depth.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

nlohmann::json JsonReader::Parse(std::string_view text, std::string* error, std::size_t maxDepth) {
    if (Depth(text, maxDepth) > maxDepth) {
        if (error) *error = "the JSON text nests deeper than " + std::to_string(maxDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() && error) *error = "the text is not valid JSON";
    return doc;
}

}  // namespace engine

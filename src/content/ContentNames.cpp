/*
 * Tests names character by character against a list of allowed ASCII characters and throws when
 * one fails, so callers have no result to check. Both rules share Plain; the asset rule adds
 * capitals and the dot.
 */
#include "content/ContentNames.h"

#include "content/ContentError.h"
#include "resources/bundles/paths/BundleNames.h"

namespace DravikContent {

namespace {
bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

std::string ContentNames::Lower(std::string_view text) {
    return Ostrel::Game::BundleNames::Lower(text);
}

void ContentNames::RequireBundleName(std::string_view name, const std::string& where) {
    bool ok = !name.empty();
    for (char c : name) ok = ok && Plain(c);
    if (!ok)
        throw ContentError(where + ": the name \"" + std::string(name) +
                           "\" is refused (use lower-case letters, digits, \"_\" and \"-\")");
}

void ContentNames::RequireAssetName(std::string_view name, const std::string& where) {
    // The empty test must come first, since front() needs at least one character. A leading dot
    // refuses "." and "..", while "a.b" passes.
    bool ok = !name.empty() && name.front() != '.';
    for (char c : name) ok = ok && (Plain(c) || (c >= 'A' && c <= 'Z') || c == '.');
    if (!ok)
        throw ContentError(where + ": the file name \"" + std::string(name) +
                           "\" is refused (use letters, digits, \"_\", \"-\" and \".\")");
}

}  // namespace DravikContent

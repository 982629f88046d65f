#include "engine/web/Uri.h"

namespace engine {

namespace {
bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}
bool SameLower(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != lower[i]) return false;
    }
    return true;
}
}  // namespace

bool Uri::IsWellFormedAbsolute(std::string_view text) {
    const std::size_t colon = text.find(':');
    // One letter before the colon is a drive ("C:/x"), not a scheme.
    if (colon == std::string_view::npos || colon < 2 || !Letter(text[0])) return false;
    const std::string_view scheme = text.substr(0, colon);
    for (char c : scheme)
        if (!Letter(c) && !Digit(c) && c != '+' && c != '-' && c != '.') return false;
    const std::string_view rest = text.substr(colon + 1);
    if (rest.empty()) return false;
    for (char c : rest)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    if (SameLower(scheme, "http") || SameLower(scheme, "https") || SameLower(scheme, "ftp"))
        return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/' && rest[2] != '?' &&
               rest[2] != '#';
    return true;
}

}  // namespace engine

/*
 * Parses a colour text into one 32-bit value, red in the top byte and alpha in the lowest, which
 * FromBytes then splits into float channels. Text without a leading "#" is looked up in kNames;
 * the rest is read digit by digit.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    std::uint32_t rgba;
};

// Names must be in lower case here, since SameLetters lowers only the caller's text. "green" is
// the half-bright 0x008000; the colour of Color::green() is called "lime".
constexpr Named kNames[] = {
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},   {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
};

bool SameLetters(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Folds ASCII letters only, so the result does not depend on the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerName[i]) return false;
    }
    return true;
}

Color FromBytes(std::uint32_t rgba) {
    // Dividing by 255 maps 0xff to exactly 1; 0x80 gives 128/255, about 0.502.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty()) return false;
    if (html[0] != '#') {
        for (const Named& n : kNames)
            if (SameLetters(html, n.name)) {
                color = FromBytes(n.rgba);
                return true;
            }
        return false;
    }
    const std::string_view digits = html.substr(1);
    const std::size_t count = digits.size();
    // Checked before the loop, so at most 8 digits of 4 bits are shifted in and value cannot
    // overflow.
    if (count != 3 && count != 4 && count != 6 && count != 8) return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = (value << 4) | static_cast<std::uint32_t>(d);
        if (count <= 4) value = (value << 4) | static_cast<std::uint32_t>(d);  // #abc is #aabbcc
    }
    // These two forms hold only 24 bits so far, so they move up a byte to make room for full
    // alpha: "#f80" has become 0xff8800 and ends as 0xff8800ff.
    if (count == 3 || count == 6) value = (value << 8) | 0xff;
    color = FromBytes(value);
    return true;
}

}  // namespace engine

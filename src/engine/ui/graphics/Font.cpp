/*
 * Keeps character widths as fractions of the size and turns them into whole-pixel advances.
 * AdvanceOf computes straight from the table for any character, while GetCharacterInfo answers
 * only for the exact character, size and style that RequestCharactersInTexture recorded, so
 * preparing text at one size does not serve another.
 */
#include "engine/ui/graphics/Font.h"

#include <cmath>

namespace engine {

std::shared_ptr<Font> Font::Create(std::string name, std::map<char32_t, float> emAdvances,
                                   float defaultEmAdvance, bool dynamic) {
    std::shared_ptr<Font> f(new Font());
    f->dynamic_ = dynamic;
    f->name_ = std::move(name);
    f->em_ = std::move(emAdvances);
    f->defaultEm_ = defaultEmAdvance;
    return f;
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = [] {
        std::map<char32_t, float> em;
        for (char32_t c : U" ") em[c] = 0.28f;
        for (char32_t c : U"il.,:;'!|") em[c] = 0.22f;
        for (char32_t c : U"fjtrI()[]") em[c] = 0.33f;
        for (char32_t c : U"mwMW@") em[c] = 0.83f;
        for (char32_t c = U'0'; c <= U'9'; ++c) em[c] = 0.56f;
        for (char32_t c = U'A'; c <= U'Z'; ++c)
            if (em.find(c) == em.end()) em[c] = 0.67f;
        // Iterating over a string literal includes its terminating null, so the loops above also
        // gave U+0000 a width.
        em.erase(U'\0');
        auto f = Create("Arial", std::move(em), 0.5f, true);
        return f;
    }();
    return font;
}

std::u32string Font::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow: 0xE2 >> 4 is 0xE, so two. A stray
        // continuation byte such as 0x80 matches nothing and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits: for two extra bytes 0x3F >> 2 is 0x0F, leaving the lead
        // byte's low four bits.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so a valid character starting at the next byte is not
            // lost.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

int Font::AdvanceOf(char32_t ch, int size, FontStyle style) const {
    float em = defaultEm_;
    if (auto it = em_.find(ch); it != em_.end())
        em = it->second;
    else if (ch >= 0x2E80)
        em = 1.0f;  // CJK and other full-width characters
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) em *= 1.1f;
    // Rounded per character: 0.56 em at size 14 is 7.84, so 8 pixels; in bold it is 8.62, so 9.
    return static_cast<int>(std::lround(em * static_cast<float>(size)));
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
    for (char32_t c : Decode(text)) prepared_.emplace(c, size, static_cast<int>(style));
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    info = CharacterInfo{};
    if (prepared_.find({ch, size, static_cast<int>(style)}) == prepared_.end()) return false;
    info.index = ch;
    info.size = size;
    info.style = style;
    info.advance = AdvanceOf(ch, size, style);
    return true;
}

}  // namespace engine

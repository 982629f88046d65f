#pragma once
// A font as metrics only: the horizontal advance of each character at a size
// and style, in whole pixels. Nothing is rasterised; "preparing" characters
// (RequestCharactersInTexture) makes their metrics available at that size and
// style, as the engine's glyph cache would, and GetCharacterInfo answers only
// for prepared characters.
//
// A font's advances are widths per em (fractions of the size) by code point,
// with a default for code points it does not list; bold widens by a tenth.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;  // pixels
};

class Font {
public:
    // A font with these per-em advances and a default for other code points.
    static std::shared_ptr<Font> Create(std::string name, std::map<char32_t, float> emAdvances,
                                        float defaultEmAdvance, bool dynamic = false);
    // The built-in font ("Arial"): fixed widths by character class (narrow
    // punctuation and i/l, wide m/w and capitals, digits, spaces, CJK at a full em).
    static const std::shared_ptr<Font>& Default();

    const std::string& name() const { return name_; }
    // Whether the font renders its glyphs on demand (an OS or imported TrueType
    // font) rather than from a fixed glyph set. The built-in font is dynamic.
    bool dynamic() const { return dynamic_; }
    // Prepares every character of the UTF-8 text at the size and style.
    void RequestCharactersInTexture(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal);
    // The character's metrics at the size and style; false when not prepared.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;
    // The advance a character has at a size and style, prepared or not.
    int AdvanceOf(char32_t ch, int size, FontStyle style) const;
    // Decodes UTF-8 (an invalid byte counts as U+FFFD).
    static std::u32string Decode(std::string_view text);

private:
    Font() = default;
    std::string name_;
    std::map<char32_t, float> em_;
    float defaultEm_ = 0.5f;
    bool dynamic_ = false;
    std::set<std::tuple<char32_t, int, int>> prepared_;
};

}  // namespace engine

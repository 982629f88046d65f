/*
 * Holds a string and its font and hands them to the text generator when the mesh is rebuilt. The
 * preferred sizes do not go through the generator: they measure text_ itself, break lines only at
 * newlines and count markup as ordinary characters.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {

Text::Text() : font_(Font::Default()) {}

void Text::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}

void Text::set_font(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    // Not an owning pointer: the settings are usable only while something keeps the font alive.
    s.font = font_.get();
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = static_cast<int>(alignment);
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.resizeTextForBestFit = resizeTextForBestFit;
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.color = color();
    s.generationExtents = extents;
    if (const RectTransform* rt = rectTransform()) s.pivot = rt->pivot();
    return s;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (font_ == nullptr) return;
    const RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect();
    generator_.Populate(textForLayout(), GetGenerationSettings({r.width, r.height}));
    const auto& verts = generator_.verts();
    UIVertex quad[4];
    // Takes whole groups of four only: 10 vertices give two quads and the last two are left out.
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) quad[k] = verts[i + k];
        vh.AddUIVertexQuad(quad);
    }
}

float Text::preferredWidth() const {
    if (font_ == nullptr) return 0.0f;
    int widest = 0, line = 0;
    for (char32_t c : Font::Decode(text_)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += font_->AdvanceOf(c, fontSize, fontStyle);
    }
    // The last line has no newline to close it, so it is compared here.
    return static_cast<float>(std::max(widest, line));
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    // A trailing newline counts as one more line: "ab\n" at size 14 with spacing 1 is 28 high.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace engine

#pragma once
// A UI text, as data: the string, its font (metrics only), size, style,
// alignment and colour. Its preferred width is the sum of the characters'
// advances on the widest line.

#include <memory>
#include <string>

#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font(std::shared_ptr<Font> f) { font_ = std::move(f); }
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1.0f;

    // Width of the widest line in pixels (0 without a font).
    float preferredWidth() const;
    // Lines times the line height (size times line spacing).
    float preferredHeight() const;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
};

}  // namespace engine

#pragma once
// A UI text, as data: the string, its font (metrics only), size, style,
// alignment and colour. Its preferred width is the sum of the characters'
// advances on the widest line. Its mesh is the text generator's layout of the
// text in its rectangle (TextGenerator.h); changing the text, font or colour
// marks it for the next UI rebuild.

#include <memory>
#include <string>

#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/mesh/TextGenerator.h"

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

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    virtual void set_text(std::string t);
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font(std::shared_ptr<Font> f);
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Best fit: the generator picks the largest size in min..max that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Width of the widest line in pixels (0 without a font).
    float preferredWidth() const;
    // Lines times the line height (size times line spacing).
    float preferredHeight() const;

    // The settings the generator lays this text out with in a rectangle of that size.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The generator of the last mesh build (its vertices before any mesh effect).
    const TextGenerator& cachedTextGenerator() const { return generator_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The string laid out (the text itself; a subclass may lay out another).
    virtual const std::string& textForLayout() const { return text_; }

private:
    TextGenerator generator_;
    std::string text_;
    std::shared_ptr<Font> font_;
};

}  // namespace engine

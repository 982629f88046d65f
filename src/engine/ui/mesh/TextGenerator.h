#pragma once
// Lays a UI text out as quads on the metrics-only font, one quad (four
// vertices, corners top-left, top-right, bottom-right, bottom-left) per UTF-16
// unit of the string, so vertex 4 x i belongs to unit i:
//   - a character gets a quad of its advance by the size in use, top on the
//     line's top;
//   - with rich text, each unit of a markup tag (<b> <i> <color=..> <size=..>
//     <material=..> and their closing tags) and each line break gets a
//     zero-size quad at the pen; an inline image tag <quad ... size=S .../>
//     gets one S x S quad standing on the line's bottom for its first unit and
//     zero-size quads for the rest; the second unit of a surrogate pair is a
//     zero-size quad too;
//   - lines wrap at the rectangle's width (word by word, a word wider than the
//     line is cut) unless the horizontal overflow is set to overflow;
//   - with best fit the largest size from the maximum down to the minimum at
//     which the text fits the rectangle is used.
// Lines are placed by the alignment inside the rectangle; a line is
// size x line spacing high.

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/mesh/UIVertex.h"

namespace engine {

class Font;
enum class FontStyle;

struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    FontStyle fontStyle{};
    float lineSpacing = 1.0f;
    bool richText = true;
    // 0..8: upper, middle, lower rows of left, centre, right.
    int alignment = 0;
    bool wrap = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Color color = Color::white();
    Vector2 generationExtents;  // the rectangle's size
    Vector2 pivot{0.5f, 0.5f};
};

class TextGenerator {
public:
    // Lays the UTF-8 text out; the previous result is replaced.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    int lineCount() const { return lineCount_; }
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

private:
    std::vector<UIVertex> verts_;
    int lineCount_ = 0;
    int fontSizeUsed_ = 0;
};

}  // namespace engine

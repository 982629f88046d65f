#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace engine {

Text::Text() : font_(Font::Default()) {}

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
    return static_cast<float>(std::max(widest, line));
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace engine

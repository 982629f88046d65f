#pragma once
// The look of an immediate-mode GUI text: font size, alignment and text colour.
// Plain data; nothing is drawn.

#include "engine/math/Color.h"
#include "engine/ui/graphics/Text.h"  // TextAnchor, shared with UI texts

namespace engine {

struct GUIStyleState {
    Color textColor = Color::black();
};

struct GUIStyle {
    int fontSize = 0;  // 0: the default font size
    TextAnchor alignment = TextAnchor::UpperLeft;
    GUIStyleState normal;
};

}  // namespace engine

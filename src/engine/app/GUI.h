#pragma once
// Immediate-mode GUI calls. Headless: nothing is drawn; the labels given since
// the last ClearLabels are kept, so a GUI step can be checked. Main thread only.

#include <string>
#include <vector>

#include "engine/app/GUIStyle.h"
#include "engine/math/Rect.h"

namespace engine {

struct GUILabel {
    Rect position;
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);

    static const std::vector<GUILabel>& labels();
    static void ClearLabels();
};

}  // namespace engine

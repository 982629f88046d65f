#pragma once
// Immediate-mode GUI calls. Headless: nothing is drawn; the labels and buttons
// given since the last ClearLabels are kept, so a GUI step can be checked, and
// a click is a Press of the button's text, taken by the next Button call with
// that text. Main thread only.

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

struct GUIButton {
    Rect position;
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    // True when the button was clicked since the last pass.
    static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);

    static const std::vector<GUILabel>& labels();
    static const std::vector<GUIButton>& buttons();
    // Clears the kept labels and buttons.
    static void ClearLabels();
    // A click on the button with this text, taken by its next Button call.
    static void Press(const std::string& text);
};

}  // namespace engine

#pragma once
// Colours written in HTML notation: "#" with 3, 4, 6 or 8 hexadecimal digits
// (RGB, RGBA, RRGGBB, RRGGBBAA; alpha 1 when absent), or one of the colour
// names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
// white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal,
// aqua and magenta (in any letter case).

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class ColorUtility {
public:
    // False, and `color` unchanged, when the text is neither.
    static bool TryParseHtmlString(std::string_view html, Color& color);
};

}  // namespace engine

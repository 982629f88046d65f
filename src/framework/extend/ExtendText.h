#pragma once
// Helpers on UI texts.

#include "engine/ui/graphics/Text.h"

namespace Ostrel::Framework {

class ExtendText {
public:
    // Underlining is not supported: nothing changes.
    static void M_SetUnderLine(engine::Text* /*_text*/) {}
};

}  // namespace Ostrel::Framework

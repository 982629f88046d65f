#pragma once
// A child's wishes to its layout group: leave it out, or a preferred size.

#include "engine/scene/Behaviour.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    // -1: not set (the child's own size counts).
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace engine

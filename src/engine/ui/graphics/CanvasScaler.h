#pragma once
// How a canvas scales its UI with the screen size, as data (nothing is drawn).

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
};

}  // namespace engine

#pragma once
// Sizes its rectangle to the preferred size of its layout group (or its text)
// on the axes asked for.

#include "engine/scene/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

}  // namespace engine

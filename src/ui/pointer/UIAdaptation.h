#pragma once
// Sizes its rectangle, when it wakes, to the design aspect scaled to the
// screen's shape (single precision, whole parts).

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

class UIAdaptation : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    int Design_Width = 1280;
    int Design_Height = 720;
    int Target_Width = 0;
    int Target_Height = 0;

    // The target size for a screen of that size.
    void Adapt(int screenWidth, int screenHeight);

protected:
    void Awake() override;
};

#pragma once
// Gives its button's image an alpha hit-test threshold when it starts, so
// pointer hits on pixels with lower alpha pass through to what lies below.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Button.h"

class ButtonAlphaHitHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;
    float _minimumThreshold = 0.1f;

protected:
    void Awake() override;
    void Start() override;
};

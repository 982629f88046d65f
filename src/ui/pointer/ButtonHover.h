#pragma once
// Hover feedback: while the pointer is over the (active) object its button's
// target graphic is scaled to 1.05.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventHandlers.h"

class ButtonHover : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Transform> image;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

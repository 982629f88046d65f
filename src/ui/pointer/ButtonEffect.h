#pragma once
// Press feedback: while the pointer is down on the (active) object an overlay
// object is shown and, with isChangeScale, the object is scaled to num on x
// and y; on release both go back.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"

class ButtonEffect : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    bool isChangeScale = true;
    engine::Ref<engine::GameObject> Image;
    float num = 1.05f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void Press(bool down);
};

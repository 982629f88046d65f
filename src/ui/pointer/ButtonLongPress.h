#pragma once
// Long press on a UI object: a press schedules onLongPress after holdTime
// seconds and, with isRepeat, again every repeatRate seconds after that;
// release, leaving the object, disabling and destruction cancel it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace DravikGame {

class ButtonLongPress : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
public:
    ButtonLongPress();

    engine::ClickEvent onLongPress;
    float holdTime = 0.5f;
    bool isRepeat = false;
    float repeatRate = 0.2f;
    // The button's rectangle; kept for templates, nothing reads it.
    engine::Ref<engine::RectTransform> rt;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnLongPress() { onLongPress.Invoke(); }

protected:
    void OnDisable() override { CancelInvoke("OnLongPress"); }
    void OnDestroy() override { CancelInvoke("OnLongPress"); }
};

}  // namespace DravikGame

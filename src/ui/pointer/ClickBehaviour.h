#pragma once
// A test aid: logs "OnPointerDown" and "OnPointerEnter" through Util.Log.

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

class ClickBehaviour : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerEnterHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

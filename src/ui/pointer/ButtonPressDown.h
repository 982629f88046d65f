#pragma once
// Raises onLongPress when the pointer goes down on the object.

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace DravikGame {

class ButtonPressDown : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::ClickEvent onLongPress;
    void OnPointerDown(engine::PointerEventData&) override { onLongPress.Invoke(); }
};

}  // namespace DravikGame

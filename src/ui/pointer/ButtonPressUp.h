#pragma once
// Raises onLongPress when the pointer goes up on the object.

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace DravikGame {

class ButtonPressUp : public engine::Behaviour, public engine::IPointerUpHandler {
public:
    engine::ClickEvent onLongPress;
    void OnPointerUp(engine::PointerEventData&) override { onLongPress.Invoke(); }
};

}  // namespace DravikGame

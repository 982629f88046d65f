#pragma once
// Reports the drag phases on its object to "GlobalListener.UIDragHandle":
// 1 drag begins, 2 drag moves, 3 dropped on this object, 4 drag ends.

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

class ButtonDragHandle : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IDropHandler,
                         public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

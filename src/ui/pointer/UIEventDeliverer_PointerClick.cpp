/*
 * Relays a pointer click to the listed objects in turn, passing the same eventData to each and
 * skipping references that yield null.
 */
#include "ui/pointer/UIEventDeliverer_PointerClick.h"

#include "engine/ui/events/ExecuteEvents.h"

void UIEventDeliverer_PointerClick::OnPointerClick(engine::PointerEventData& eventData) {
    // A copy: a handler may change the list.
    const auto targets = eventHandlers;
    for (const auto& target : targets)
        if (engine::GameObject* go = target.Get())
            engine::ExecuteEvents::Execute(go, eventData, engine::ExecuteEvents::Kind::PointerClick);
}

/*
 * Tracks pointer and selection state for a control and asks the event system to select it on a
 * press. The selection flag changes only in OnSelect, OnDeselect and OnDisable, not in the request
 * itself.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    // Prefers the event system that sent the event and falls back to the current one; with
    // neither, the press is recorded without selecting.
    if (EventSystem* es =
            eventData.eventSystem() != nullptr ? eventData.eventSystem() : EventSystem::current())
        es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without an interactability check, so a control blocked during a press doesn't stay
    // down.
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

void Selectable::OnDisable() {
    // Keeps old pointer and selection state from reappearing when the control is enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
}

}  // namespace engine

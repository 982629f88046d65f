/*
 * Sends clicks and submits through one interactability check before the listeners are called.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine

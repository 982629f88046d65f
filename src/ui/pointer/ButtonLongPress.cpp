/*
 * A press starts a timer by method name, and release or exit cancels it by the same name.
 */
#include "ui/pointer/ButtonLongPress.h"

namespace DravikGame {

ButtonLongPress::ButtonLongPress() {
    RegisterMethod("OnLongPress", [this] { OnLongPress(); });
}

void ButtonLongPress::OnPointerDown(engine::PointerEventData&) {
    // Drops a timer still pending, so a second press without a release does not leave two running.
    CancelInvoke("OnLongPress");
    if (isRepeat)
        InvokeRepeating("OnLongPress", holdTime, repeatRate);
    else
        Invoke("OnLongPress", holdTime);
}

void ButtonLongPress::OnPointerUp(engine::PointerEventData&) {
    CancelInvoke("OnLongPress");
}

void ButtonLongPress::OnPointerExit(engine::PointerEventData&) {
    CancelInvoke("OnLongPress");
}

}  // namespace DravikGame

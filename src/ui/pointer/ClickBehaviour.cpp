/*
 * Writes each handler's name to the log and ignores the event data.
 */
#include "ui/pointer/ClickBehaviour.h"

#include "frame/util/Util.h"

void ClickBehaviour::OnPointerDown(engine::PointerEventData&) {
    ::Util::Log("OnPointerDown");
}

void ClickBehaviour::OnPointerEnter(engine::PointerEventData&) {
    ::Util::Log("OnPointerEnter");
}

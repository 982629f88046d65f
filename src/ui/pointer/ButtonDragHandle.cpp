/*
 * Turns each drag callback into a phase number and sends it through Report; the event data is
 * dropped, so the listener learns the phase alone.
 */
#include "ui/pointer/ButtonDragHandle.h"

#include "frame/util/Util.h"

namespace {
void Report(int phase) {
    ::Util::CallMethod("GlobalListener", "UIDragHandle", {phase});
}
}  // namespace

void ButtonDragHandle::OnBeginDrag(engine::PointerEventData&) {
    Report(1);
}
void ButtonDragHandle::OnDrag(engine::PointerEventData&) {
    Report(2);
}
void ButtonDragHandle::OnDrop(engine::PointerEventData&) {
    Report(3);
}
void ButtonDragHandle::OnEndDrag(engine::PointerEventData&) {
    Report(4);
}

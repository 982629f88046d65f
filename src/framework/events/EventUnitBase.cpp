#include "framework/events/EventUnitBase.h"

namespace Ostrel::Framework {

void EventUnitBase::AddEventListener(int _event, EventHand<EventParam> _callback) {
    event_controller.AddEventListener(_event, std::move(_callback));
}

void EventUnitBase::RemoveEventListener(int _event, const EventHand<EventParam>& _callback) {
    if (!_callback) {
        if (noneRemovesEvent_) event_controller.RemoveEventListener(_event);
        return;
    }
    event_controller.RemoveEventListener(_event, _callback);
}

void EventUnitBase::RemoveEventListener(int _event) {
    event_controller.RemoveEventListener(_event);
}

void EventUnitBase::DispatchEvent(int _event, EventParam& _pa) {
    event_controller.DispatchEvent(_event, _pa);
}

void EventUnitBase::DispatchEvent(int _event, EventParam&& _pa) {
    event_controller.DispatchEvent(_event, _pa);
}

void EventUnitBase::Dispose() {
    event_controller.ClearAll();
}

}  // namespace Ostrel::Framework

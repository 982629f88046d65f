#include "framework/events/EventDispatcher.h"

namespace Ostrel::Framework {

EventUnit& EventDispatcher::global_uint() {
    static EventUnit* unit = new EventUnit();  // never destroyed: no order-of-exit issues
    return *unit;
}

void EventDispatcher::M_dispatchEvent(std::uint8_t _type, const EventObject& _event) {
    EventHandlerCenter::M_doEventHandler(_type, _event);
}

void EventDispatcher::M_dispatchEvent(std::uint8_t _type, std::uint16_t _cmd) {
    M_dispatchEvent(_type, EventObject(_cmd));
}

void EventDispatcher::M_registerGlobalEvent(int _type, EventHand<EventParam> _callback) {
    global_uint().AddEventListener(_type, std::move(_callback));
}

void EventDispatcher::M_unregisterGlobalEvent(int _type, const EventHand<EventParam>& _callback) {
    global_uint().RemoveEventListener(_type, _callback);
}

void EventDispatcher::M_dispatchGlobalEvent(int _type, EventParam& _param) {
    global_uint().DispatchEvent(_type, _param);
}

}  // namespace Ostrel::Framework

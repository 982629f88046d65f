#pragma once
// The process-wide events: command events go to EventHandlerCenter, listener
// events to one global EventUnit, made when first used and kept for the whole
// run. Main thread only.

#include <cstdint>
#include <utility>

#include "framework/events/EventHandlerCenter.h"
#include "framework/events/EventObject.h"
#include "framework/events/EventUnit.h"

namespace Ostrel::Framework {

class EventDispatcher {
public:
    EventDispatcher() = delete;

    static EventUnit& global_uint();

    static void M_dispatchEvent(std::uint8_t _type, const EventObject& _event);
    // A new event holding the command and no data.
    static void M_dispatchEvent(std::uint8_t _type, std::uint16_t _cmd);

    static void M_registerGlobalEvent(int _type, EventHand<EventParam> _callback);
    // The none handler removes the whole event.
    static void M_unregisterGlobalEvent(int _type, const EventHand<EventParam>& _callback);
    static void M_dispatchGlobalEvent(int _type, EventParam& _param);
    template <class V>
    static void M_dispatchGlobalEvent(int _type, V&& _value) {
        global_uint().DispatchEvent(_type, std::forward<V>(_value));
    }
};

}  // namespace Ostrel::Framework

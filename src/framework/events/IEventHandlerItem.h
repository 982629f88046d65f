#pragma once
// The handler of one command-event type (see EventHandlerCenter).

#include "framework/events/EventObject.h"

namespace Ostrel::Framework {

class IEventHandlerItem {
public:
    virtual ~IEventHandlerItem() = default;

    virtual void M_onEventHandler(const EventObject& _event) = 0;
    // Called when the item is removed from the registry.
    virtual void M_dispose() = 0;
};

}  // namespace Ostrel::Framework

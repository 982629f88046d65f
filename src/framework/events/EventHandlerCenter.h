#pragma once
// The registry of command-event handlers: one item per one-byte event type.
// The first item registered for a type keeps it until it is removed. Main
// thread only.

#include <cstdint>
#include <map>
#include <memory>

#include "framework/events/EventObject.h"
#include "framework/events/IEventHandlerItem.h"

namespace Ostrel::Framework {

class EventHandlerCenter {
public:
    EventHandlerCenter() = delete;

    static inline std::map<std::uint8_t, std::shared_ptr<IEventHandlerItem>> handlerList;

    // Stores the item unless the type already has one. A null item is refused
    // (std::invalid_argument).
    static void M_addEventHandlerItem(std::uint8_t _type,
                                      std::shared_ptr<IEventHandlerItem> _eventHandlerItem);
    // Removes the type's item, when there is one, and disposes it.
    static void M_removeEventHandler(std::uint8_t _type);
    // Hands the event to the type's item; nothing when there is none.
    static void M_doEventHandler(std::uint8_t _type, const EventObject& _eventObject);
};

}  // namespace Ostrel::Framework

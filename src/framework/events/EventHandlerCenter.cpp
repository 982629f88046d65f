#include "framework/events/EventHandlerCenter.h"

#include <stdexcept>

namespace Ostrel::Framework {

void EventHandlerCenter::M_addEventHandlerItem(std::uint8_t _type,
                                               std::shared_ptr<IEventHandlerItem> _eventHandlerItem) {
    if (!_eventHandlerItem) throw std::invalid_argument("EventHandlerCenter: a null handler item");
    handlerList.try_emplace(_type, std::move(_eventHandlerItem));
}

void EventHandlerCenter::M_removeEventHandler(std::uint8_t _type) {
    auto it = handlerList.find(_type);
    if (it == handlerList.end()) return;
    std::shared_ptr<IEventHandlerItem> item = std::move(it->second);
    handlerList.erase(it);  // out of the registry before its disposal runs
    item->M_dispose();
}

void EventHandlerCenter::M_doEventHandler(std::uint8_t _type, const EventObject& _eventObject) {
    auto it = handlerList.find(_type);
    if (it == handlerList.end()) return;
    std::shared_ptr<IEventHandlerItem> item = it->second;  // may remove itself while it runs
    item->M_onEventHandler(_eventObject);
}

}  // namespace Ostrel::Framework

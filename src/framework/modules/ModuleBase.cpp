/*
 * Registers a handler item under the byte from its ModuleCmd and asks for that byte again on exit,
 * so it must not change in between.
 */
#include "framework/modules/ModuleBase.h"

#include <stdexcept>

#include "framework/events/EventHandlerCenter.h"

namespace Ostrel::Framework {

// An override that does not call this base version leaves the item registered.
void ModuleBase::M_exit() {
    if (event_handler) EventHandlerCenter::M_removeEventHandler(event_handler->ModuleCmd());
}

void ModuleBase::set_EHandler(std::shared_ptr<ModuleEHandler> value) {
    if (!value) throw std::invalid_argument("ModuleBase: a null handler item");
    event_handler = std::move(value);
    EventHandlerCenter::M_addEventHandlerItem(event_handler->ModuleCmd(), event_handler);
}

}  // namespace Ostrel::Framework

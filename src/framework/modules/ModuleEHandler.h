#pragma once
// A module's command-event handler item, registered under its command byte
// while the module is current. Subclasses give the byte and handle events.

#include <cstdint>

#include "framework/events/IEventHandlerItem.h"

namespace Ostrel::Framework {

class ModuleEHandler : public IEventHandlerItem {
public:
    virtual std::uint8_t ModuleCmd() const = 0;
    void M_dispose() override {}
    void M_onEventHandler(const EventObject& /*_event*/) override {}
};

}  // namespace Ostrel::Framework

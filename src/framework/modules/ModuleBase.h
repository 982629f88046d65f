#pragma once
// A module: one is current at a time (ModuleManager). While current it may
// register a command-event handler item; leaving removes and disposes it.

#include <memory>

#include "framework/modules/ModuleEHandler.h"

namespace Ostrel::Framework {

class ModuleBase {
public:
    virtual ~ModuleBase() = default;

    virtual void M_enter() = 0;
    // Removes the handler item's registration under its command byte, which
    // disposes it.
    virtual void M_exit();

    // Stores the item and registers it with EventHandlerCenter under its
    // command byte. A null item is refused (std::invalid_argument).
    void set_EHandler(std::shared_ptr<ModuleEHandler> value);

protected:
    std::shared_ptr<ModuleEHandler> event_handler;
};

}  // namespace Ostrel::Framework

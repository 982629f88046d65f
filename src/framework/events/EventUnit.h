#pragma once
// An object's own listener events. Removing the none handler removes the
// whole event.

#include "framework/events/EventUnitBase.h"

namespace Ostrel::Framework {

class EventUnit : public EventUnitBase {
public:
    EventUnit();
};

}  // namespace Ostrel::Framework

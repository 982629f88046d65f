#pragma once
// A component with listener events of its own.

#include "framework/components/BaseBrusk.h"
#include "framework/events/EventUnitBase.h"

namespace Ostrel::Framework {

class EventUnitBrusk : public BaseBrusk, public EventUnitBase {
public:
    EventUnitBrusk();
};

}  // namespace Ostrel::Framework

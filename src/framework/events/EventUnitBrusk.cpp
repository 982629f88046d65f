#include "framework/events/EventUnitBrusk.h"

namespace Ostrel::Framework {

EventUnitBrusk::EventUnitBrusk() : EventUnitBase(false) {}

}  // namespace Ostrel::Framework

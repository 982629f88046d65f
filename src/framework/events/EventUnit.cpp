#include "framework/events/EventUnit.h"

namespace Ostrel::Framework {

EventUnit::EventUnit() : EventUnitBase(true) {}

}  // namespace Ostrel::Framework

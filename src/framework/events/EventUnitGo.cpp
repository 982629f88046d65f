#include "framework/events/EventUnitGo.h"

namespace Ostrel::Framework {

EventUnitGo::EventUnitGo() : EventUnitBase(false) {}

EventUnitGo::EventUnitGo(engine::GameObject* _gameobject) : UnitGo(_gameobject), EventUnitBase(false) {}

}  // namespace Ostrel::Framework

#pragma once
// A scene-object wrapper (UnitGo) with listener events of its own.

#include "engine/scene/GameObject.h"
#include "framework/events/EventUnitBase.h"
#include "framework/objects/UnitGo.h"

namespace Ostrel::Framework {

class EventUnitGo : public UnitGo, public EventUnitBase {
public:
    EventUnitGo();
    explicit EventUnitGo(engine::GameObject* _gameobject);
};

}  // namespace Ostrel::Framework

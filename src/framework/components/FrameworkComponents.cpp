#include "framework/components/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/AudioMulti_Player.h"
#include "framework/audio/AudioPlayer_Bg.h"
#include "framework/audio/AudioPlayer_Eft.h"
#include "framework/components/BaseBrusk.h"
#include "framework/components/FPS.h"
#include "framework/components/GoLife.h"
#include "framework/components/ShowFPS.h"
#include "framework/events/EventUnitBrusk.h"
#include "framework/extend/TimeDelay.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/IEventTrigger.h"

namespace Ostrel::Framework {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<GoLife>("GoLife");
    registry.Register<BaseBrusk>("BaseBrusk");
    registry.Register<FPS>("FPS");
    registry.Register<::ShowFPS>("ShowFPS");
    registry.Register<EventUnitBrusk>("EventUnitBrusk");
    registry.Register<AudioPlayer_Bg>("AudioPlayer_Bg");
    registry.Register<AudioPlayer_Eft>("AudioPlayer_Eft");
    registry.Register<AudioMulti_Player>("AudioMulti_Player");
    registry.Register<IEventTrigger>("IEventTrigger");
    registry.Register<EventTriggerListener>("EventTriggerListener");
    registry.Register<TimeDelay>("TimeDelay");
}

}  // namespace Ostrel::Framework

#include "framework/components/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/components/BaseBrusk.h"
#include "framework/components/FPS.h"
#include "framework/components/GoLife.h"
#include "framework/components/ShowFPS.h"

namespace Ostrel::Framework {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<GoLife>("GoLife");
    registry.Register<BaseBrusk>("BaseBrusk");
    registry.Register<FPS>("FPS");
    registry.Register<::ShowFPS>("ShowFPS");
}

}  // namespace Ostrel::Framework

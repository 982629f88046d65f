#include "frame/startup/HostComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/mvc/AppManagers.h"
#include "services/ServiceComponents.h"
#include "frame/startup/AppRoot.h"
#include "framework/components/FrameworkComponents.h"
#include "ui/HeadImagePro.h"

void RegisterHostComponents() {
    using namespace DravikGame;
    auto& r = engine::ComponentRegistry::Instance();
    Ostrel::Framework::RegisterFrameworkComponents();
    r.Register<AppRoot>("AppRoot");
    r.Register<HeadImagePro>("HeadImagePro");
    ForEachAppManager([&r](auto manager) { r.Register<typename decltype(manager)::Type>(manager.name); });
    RegisterServiceComponents();
}

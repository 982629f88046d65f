#include "frame/mvc/facade/AppFacade.h"

#include "frame/mvc/facade/AppManagers.h"

namespace DravikGame {

void AppFacade::InitFramework() {
    Facade::InitFramework();
}

void AppFacade::StartUp() {
    AddAndroidCallback();
    ForEachAppManager([this](auto manager) { AddManager<typename decltype(manager)::Type>(manager.name); });
}

}  // namespace DravikGame

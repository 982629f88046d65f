/*
 * Expands the app's manager list into one AddManager call per entry, using its Type and name.
 */
#include "frame/mvc/AppFacade.h"

#include "frame/mvc/AppManagers.h"

namespace DravikGame {

void AppFacade::InitFramework() {
    Facade::InitFramework();
}

void AppFacade::StartUp() {
    AddAndroidCallback();
    ForEachAppManager([this](auto manager) { AddManager<typename decltype(manager)::Type>(manager.name); });
}

}  // namespace DravikGame

#include "frame/mvc/facade/AppFacade.h"

#include "frame/startup/HostConfig.h"

namespace DravikGame {

void AppFacade::InitFramework() {
    Facade::InitFramework();
}

void AppFacade::StartUp() {
    AddAndroidCallback();
    // A copy: a manager's creation step may install another configuration.
    const auto managers = HostConfig::Current().managers;
    if (managers) managers(*this);
}

}  // namespace DravikGame

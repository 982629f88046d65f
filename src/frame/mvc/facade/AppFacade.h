#pragma once
// The app's facade: its single instance is DravikGame::SingleT<AppFacade>::Instance().
// StartUp adds the head-image component and then every manager to the manager
// object "root", each registered under its class name.

#include "frame/mvc/facade/Facade.h"

namespace DravikGame {

class AppFacade : public Facade {
public:
    AppFacade() = default;

    void InitFramework() override;
    // Adds the head-image component, then each manager of the host
    // configuration's list (the composition root's, src/app/AppManagers.h:
    // LuaManager first, SpriteManager last) under its class name, in that
    // order; each one's creation step runs as it is added, so it may use the
    // ones before it.
    void StartUp();
};

}  // namespace DravikGame

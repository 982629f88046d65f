#pragma once
// The app's facade: its single instance is DravikGame::SingleT<AppFacade>::Instance().
// StartUp adds the head-image component and then every manager to the manager
// object "root", each registered under its class name.

#include "frame/Facade.h"

namespace DravikGame {

class AppFacade : public Facade {
public:
    AppFacade() = default;

    void InitFramework() override;
};

}  // namespace DravikGame

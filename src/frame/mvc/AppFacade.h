#pragma once
// The app's facade: its single instance is DravikGame::SingleT<AppFacade>::Instance().
// StartUp adds the head-image component and then every manager to the manager
// object "root", each registered under its class name.

#include "frame/mvc/Facade.h"

namespace DravikGame {

class AppFacade : public Facade {
public:
    AppFacade() = default;

    void InitFramework() override;
    // Adds the head-image component, then each manager under its class name,
    // in this order (each one's creation step runs as it is added, so it may
    // use the ones before it): LuaManager, PanelManager, SoundManager,
    // NetworkManager, GameManager, DownProject, NotificationMessageScripts,
    // AFEventManager, DictionaryManager, IAPManager, FireBaseManager,
    // GooglePlayManger, FacebookManager, GameCenterManager, SpriteManager.
    void StartUp();
};

}  // namespace DravikGame

#pragma once
// The app's managers, in start-up order, each with the class name it is
// registered under. The host configuration hands this list to the facade,
// whose start-up adds them to "root" in this order (each one's creation step
// runs as it is added, so it may use the ones before it), and the host
// components' table registers them by these names; a new manager is added
// here once.
//
//     ForEachAppManager([](auto manager) {
//         using T = typename decltype(manager)::Type;
//         Use<T>(manager.name);
//     });

#include "frame/lua/DictionaryManager.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/ManagerName.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/startup/GameManager.h"
#include "resources/hotupdate/helpers/DownProject.h"
#include "services/analytics/AFEventManager.h"
#include "services/analytics/FireBaseManager.h"
#include "services/notifications/NotificationMessageScripts.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/social/FacebookManager.h"
#include "services/store/IAPManager.h"
#include "ui/media/SpriteManager.h"

namespace DravikGame {

template <class T>
struct AppManager {
    using Type = T;
    const char* name;
};

template <class F>
void ForEachAppManager(F&& f) {
    f(AppManager<::LuaManager>{ManagerName::Lua});
    f(AppManager<PanelManager>{ManagerName::Panel});
    f(AppManager<SoundManager>{ManagerName::Sound});
    f(AppManager<NetworkManager>{ManagerName::Network});
    f(AppManager<GameManager>{ManagerName::Game});
    f(AppManager<DownProject>{ManagerName::DownProject});
    f(AppManager<NotificationMessageScripts>{ManagerName::NotificationMessage});
    f(AppManager<AFEventManager>{ManagerName::AFEvent});
    f(AppManager<::DictionaryManager>{ManagerName::Dict});
    f(AppManager<IAPManager>{ManagerName::IAP});
    f(AppManager<FireBaseManager>{ManagerName::Firebase});
    f(AppManager<GooglePlayManger>{ManagerName::GooglePlay});
    f(AppManager<FacebookManager>{ManagerName::FaceBook});
    f(AppManager<GameCenterManager>{ManagerName::GameCenter});
    f(AppManager<SpriteManager>{ManagerName::SpriteManager});
}

}  // namespace DravikGame

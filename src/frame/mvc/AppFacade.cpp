#include "frame/mvc/AppFacade.h"

#include "frame/lua/DictionaryManager.h"
#include "frame/startup/GameManager.h"
#include "frame/lua/LuaManager.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/sound/SoundManager.h"
#include "resources/hotupdate/DownProject.h"
#include "services/analytics/AFEventManager.h"
#include "services/social/FacebookManager.h"
#include "services/analytics/FireBaseManager.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/store/IAPManager.h"
#include "services/notifications/NotificationMessageScripts.h"
#include "ui/SpriteManager.h"

namespace DravikGame {

void AppFacade::InitFramework() {
    Facade::InitFramework();
}

void AppFacade::StartUp() {
    AddAndroidCallback();
    AddManager<::LuaManager>("LuaManager");
    AddManager<PanelManager>("PanelManager");
    AddManager<SoundManager>("SoundManager");
    AddManager<NetworkManager>("NetworkManager");
    AddManager<GameManager>("GameManager");
    AddManager<DownProject>("DownProject");
    AddManager<NotificationMessageScripts>("NotificationMessageScripts");
    AddManager<AFEventManager>("AFEventManager");
    AddManager<::DictionaryManager>("DictionaryManager");
    AddManager<IAPManager>("IAPManager");
    AddManager<FireBaseManager>("FireBaseManager");
    AddManager<GooglePlayManger>("GooglePlayManger");
    AddManager<FacebookManager>("FacebookManager");
    AddManager<GameCenterManager>("GameCenterManager");
    AddManager<SpriteManager>("SpriteManager");
}

}  // namespace DravikGame

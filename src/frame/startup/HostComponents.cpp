#include "frame/startup/HostComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/startup/AppRoot.h"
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
#include "services/ServiceComponents.h"
#include "ui/HeadImagePro.h"
#include "ui/SpriteManager.h"

void RegisterHostComponents() {
    using namespace DravikGame;
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<AppRoot>("AppRoot");
    r.Register<HeadImagePro>("HeadImagePro");
    r.Register<::LuaManager>("LuaManager");
    r.Register<PanelManager>("PanelManager");
    r.Register<SoundManager>("SoundManager");
    r.Register<NetworkManager>("NetworkManager");
    r.Register<GameManager>("GameManager");
    r.Register<DownProject>("DownProject");
    r.Register<NotificationMessageScripts>("NotificationMessageScripts");
    r.Register<AFEventManager>("AFEventManager");
    r.Register<::DictionaryManager>("DictionaryManager");
    r.Register<IAPManager>("IAPManager");
    r.Register<FireBaseManager>("FireBaseManager");
    r.Register<GooglePlayManger>("GooglePlayManger");
    r.Register<FacebookManager>("FacebookManager");
    r.Register<GameCenterManager>("GameCenterManager");
    r.Register<SpriteManager>("SpriteManager");
    RegisterServiceComponents();
}

#include "frame/HostComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/AppRoot.h"
#include "frame/DictionaryManager.h"
#include "frame/GameManager.h"
#include "frame/LuaManager.h"
#include "frame/NetworkManager.h"
#include "frame/PanelManager.h"
#include "frame/SoundManager.h"
#include "resources/DownProject.h"
#include "services/AFEventManager.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"
#include "services/GameCenterManager.h"
#include "services/GooglePlayManger.h"
#include "services/IAPManager.h"
#include "services/NotificationMessageScripts.h"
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
}

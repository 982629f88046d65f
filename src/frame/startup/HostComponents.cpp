#include "frame/startup/HostComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "frame/startup/AppRoot.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/startup/GameManager.h"
#include "frame/lua/forwarders/CollisionHelper.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/lua/forwarders/QuelvoHelper.h"
#include "framework/extend/TimeDelay.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/IEventTrigger.h"
#include "ui/carousel/EnhanceScrollView.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonPressDown.h"
#include "ui/pointer/ButtonPressUp.h"
#include "frame/lua/LuaManager.h"
#include "frame/net/NetworkManager.h"
#include "frame/panels/PanelManager.h"
#include "frame/sound/SoundManager.h"
#include "resources/hotupdate/DownProject.h"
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
    // Lua-facing components, the framework's pointer and delay components, the UI toolkit's parts.
    r.Register<LuaBehaviour>("LuaBehaviour");
    r.Register<CollisionHelper>("CollisionHelper");
    r.Register<QuelvoHelper>("QuelvoHelper");
    r.Register<Ostrel::Framework::IEventTrigger>("IEventTrigger");
    r.Register<Ostrel::Framework::EventTriggerListener>("EventTriggerListener");
    r.Register<Ostrel::Framework::TimeDelay>("TimeDelay");
    r.Register<EnhanceScrollView>("EnhanceScrollView");
    r.Register<EnhanceItem>("EnhanceItem");
    r.Register<ButtonLongPress>("ButtonLongPress");
    r.Register<ButtonPressDown>("ButtonPressDown");
    r.Register<ButtonPressUp>("ButtonPressUp");
}

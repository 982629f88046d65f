/*
 * Gives managers and views their shared access to the facade, the dispatcher and three managers.
 * The manager getters go through Cached, which asks the facade only while its Ref is empty, so
 * callers must expect null before registration.
 */
#include "frame/mvc/managers/Base.h"

#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/mvc/facade/ManagerName.h"
#include "frame/mvc/notices/Controller.h"
#include "frame/net/NetworkManager.h"
#include "frame/sound/SoundManager.h"

namespace DravikGame {

namespace {
// The manager under the name, cached in `cache` until it is destroyed.
template <class T>
T* Cached(engine::Ref<engine::Component>& cache, const char* name) {
    engine::Component* c = cache.Get();
    if (c == nullptr) {
        c = SingleT<AppFacade>::Instance().GetManager(name);
        cache = c;
    }
    // A manager of another class yields null but stays in the cache, so the getter keeps returning
    // null until that component is destroyed.
    return dynamic_cast<T*>(c);
}
}  // namespace

void Base::RegisterMessage(IView* view, const std::vector<std::string>& messages) {
    if (messages.empty()) return;
    Controller::Instance().RegisterViewCommand(view, messages);
}

void Base::RemoveMessage(IView* view, const std::vector<std::string>& messages) {
    if (messages.empty()) return;
    Controller::Instance().RemoveViewCommand(view, messages);
}

AppFacade& Base::facade() {
    if (m_Facade == nullptr) m_Facade = &SingleT<AppFacade>::Instance();
    return *m_Facade;
}

::LuaManager* Base::LuaManager() {
    return Cached<::LuaManager>(m_LuaMgr, ManagerName::Lua);
}

NetworkManager* Base::NetManager() {
    return Cached<NetworkManager>(m_NetMgr, ManagerName::Network);
}

SoundManager* Base::SoundManager() {
    // Inside Base, plain SoundManager names this getter, so the class needs its namespace.
    return Cached<DravikGame::SoundManager>(m_SoundMgr, ManagerName::Sound);
}

}  // namespace DravikGame

#pragma once
// Base of the managers (through Manager) and of the views (through View): the
// facade, the notice registration and cached getters of the Lua, network and
// sound managers. A cached manager is fetched again from the facade while it is
// missing or has been destroyed.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class LuaManager;

namespace DravikGame {

class AppFacade;
class IView;
class NetworkManager;
class SoundManager;

class Base : public engine::Behaviour {
public:
    // Registers the view for the names with the dispatcher; nothing for none.
    void RegisterMessage(IView* view, const std::vector<std::string>& messages);
    // Removes the names from the view's registration; nothing for none.
    void RemoveMessage(IView* view, const std::vector<std::string>& messages);

    AppFacade& facade();
    ::LuaManager* LuaManager();
    DravikGame::NetworkManager* NetManager();
    DravikGame::SoundManager* SoundManager();

protected:
    Base() = default;

private:
    AppFacade* m_Facade = nullptr;
    engine::Ref<engine::Component> m_LuaMgr;
    engine::Ref<engine::Component> m_NetMgr;
    engine::Ref<engine::Component> m_SoundMgr;
};

}  // namespace DravikGame

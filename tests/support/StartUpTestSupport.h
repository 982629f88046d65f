#pragma once
// Helpers for tests that boot the app's start-up (GameStart on "root"): the
// process-wide state the start-up touches put back to a clean slate, and the
// registered Lua manager with a way to read Lua values as text. Header-only:
// it needs the system's library, which only the system's tests link.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "brevin/core/state/State.h"
#include "frame/lua/LuaManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/startup/HostConfig.h"
#include "support/FrameworkTestAccess.h"

namespace testsupport {

// Frame driver, log sink, routine hosts and the host configuration back to
// their defaults.
inline void ResetStartUp() {
    Ostrel::Framework::FrameTestAccess::Reset();
    Ostrel::Framework::LogTestAccess::Reset();
    Ostrel::Framework::CoroutineTestAccess::Reset();
    DravikGame::HostConfig::Reset();
}

// Changes some fields of the installed host configuration and installs it.
inline void ConfigureHost(const std::function<void(DravikGame::HostConfig&)>& edit) {
    DravikGame::HostConfig config = DravikGame::HostConfig::Current();
    edit(config);
    DravikGame::HostConfig::Install(std::move(config));
}

// The Lua manager registered with the facade; throws when there is none.
inline LuaManager& RegisteredLuaManager() {
    auto* m = DravikGame::SingleT<DravikGame::AppFacade>::Instance().GetManager<LuaManager>("LuaManager");
    if (m == nullptr) throw std::runtime_error("no Lua manager registered");
    return *m;
}

// tostring(expr) in the registered manager's state; throws once it is closed.
inline std::string LuaText(const std::string& expr) {
    brevin::State* s = RegisteredLuaManager().getLuaState();
    if (s == nullptr) throw std::runtime_error("the Lua state is closed");
    s->DoString("__probe = tostring(" + expr + ")");
    return s->GetValue("__probe").AsString();
}

}  // namespace testsupport

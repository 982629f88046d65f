#pragma once
// Helpers for tests that boot the app's start-up (GameStart on "root"): the
// process-wide state the start-up touches put back to a clean slate, and the
// registered Lua manager with a way to read Lua values as text. Header-only:
// it needs the system's library, which only the system's tests link.

#include <stdexcept>
#include <string>

#include "brevin/core/State.h"
#include "frame/mvc/AppFacade.h"
#include "frame/startup/GameManager.h"
#include "frame/lua/LuaManager.h"
#include "support/FrameworkTestAccess.h"

namespace testsupport {

// Frame driver, log sink, routine hosts, the Lua manager's bindings and
// script folder, and the game manager's entry module back to their defaults.
inline void ResetStartUp() {
    Ostrel::Framework::FrameTestAccess::Reset();
    Ostrel::Framework::LogTestAccess::Reset();
    Ostrel::Framework::CoroutineTestAccess::Reset();
    LuaManager::SetBindings(nullptr);
    LuaManager::SetScriptFolder("");
    DravikGame::GameManager::SetLuaEntry({});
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

#pragma once
// Owns the app's one Lua state.

#include "frame/Manager.h"

namespace brevin {
class State;
}

class LuaManager : public DravikGame::Manager {
public:
    LuaManager() = default;
    // The state, or null when there is none.
    brevin::State* getLuaState() const { return nullptr; }
};

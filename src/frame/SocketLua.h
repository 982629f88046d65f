#pragma once
// Lua bindings of the game-server socket: the global class ByteBuffer and
// DravikGame.NetworkManager, and the network manager's calls into the "Network" module.

#include "frame/NetworkScripts.h"

namespace brevin {
class State;
}

void RegisterSocketLua(brevin::State& state);

namespace DravikGame {
// Calls into the state's "Network" module: by dotted name, a missing function reported by the
// state ("Lua function Network.X not exists") and skipped, a Lua error thrown as brevin::LuaError.
NetworkScripts LuaNetworkScripts(brevin::State& state);
}  // namespace DravikGame
